#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "dialogs/IsolatedRuns.h"
#include "fonts/FixedPitchFont.h"
#include "testing/PropertyCases.h"
#include "testing/QtTestApp.h"
#include "testing/TableRowOrder.h"

namespace {

// The one line of `layout`, laid out left to right as the log view and the status lines lay
// out theirs.
QTextLine leftToRightLine(QTextLayout& layout) {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line;
}

// Letters of the scripts names come in, right-to-left ones among them.
const std::vector<QStringList>& Scripts() {
  static const std::vector<QStringList> all = {
      {"P", "o", "a", "C", "r", "e", "x"},
      {QString::fromUtf8("ن"), QString::fromUtf8("خ"), QString::fromUtf8("ي"), QString::fromUtf8("ل"), QString::fromUtf8("ع")},
      {QString::fromUtf8("א"), QString::fromUtf8("ל"), QString::fromUtf8("ו"), QString::fromUtf8("ן"), QString::fromUtf8("ש")},
      {QString::fromUtf8("α"), QString::fromUtf8("λ"), QString::fromUtf8("Ж"), QString::fromUtf8("я")},
      {QString::fromUtf8("草"), QString::fromUtf8("地"), QString::fromUtf8("山")},
      {QString::fromUtf8("ن"), QString::fromUtf8("ي"), "a", "2", "."},
      // Controls of direction pasted with a name, unbalanced too, and Arabic numbers.
      {"a", "b", "\u202e", "\u202b", "\u202a", "\u202c", "\u2067", "\u2068", "\u2069", "\u200f", "\u0600", "\u0661", "\u06dd"},
      // Separators of lines and paragraphs, which the row shows as "?".
      {"a", "\u2028", "\u2029", "\ufdd0", "\u05d0"},
  };
  return all;
}

QString GeneratedName(std::mt19937& random) {
  const QStringList& letters = Scripts()[random() % Scripts().size()];
  QString name;
  const std::size_t length = 1 + random() % 7;
  for (std::size_t i = 0; i < length; ++i) {
    if (i > 1 && random() % 5 == 0 && !name.endsWith(QLatin1Char(' '))) name += QLatin1Char(' ');
    name += letters[static_cast<qsizetype>(random() % letters.size())];
  }
  return name.trimmed();
}

QString GeneratedNumber(std::mt19937& random) {
  const double value = static_cast<double>(static_cast<int>(random() % 20001) - 10000) / 1000.0;
  return QString::number(value, 'f', random() % 4);
}

// Rows of a ranked table: names and numbers padded into columns, a single blank at the
// narrowest between a name and a number.
TEST(IsolatedRuns, TableRowsOfNamesInEveryScriptKeepTheirCellsAndSignsLeftToRight) {
  platformtest::qtApp();
  std::mt19937 random(129);
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(14);
  for (std::size_t c = 0; c < propertytest::propertyCases(300); ++c) {
    std::vector<QString> cells;
    QString row = QStringLiteral("  ");
    bool lastIsName = false;
    for (int k = 0; k < 6; ++k) {
      const bool name = k == 0 || random() % 4 == 0;
      const QString cell = name ? GeneratedName(random) : GeneratedNumber(random);
      // Names with blanks inside stand apart from each other by a wider gap, as padded columns do.
      if (k > 0) row += QString(static_cast<qsizetype>((name && lastIsName ? 2 : 1) + random() % 3), QLatin1Char(' '));
      row += cell;
      // The cells as the shown row holds them without the view's marks.
      cells.push_back(platform::withoutLineBreaks(platform::withoutIsolates(cell)));
      lastIsName = name;
    }
    SCOPED_TRACE(row.toStdString());
    const QString shown = platform::isolatingRightToLeft(row);
    EXPECT_EQ(platform::withoutIsolates(shown), platform::withoutLineBreaks(platform::withoutIsolates(row)));
    QTextLayout layout(shown, font);
    const QTextLine line = leftToRightLine(layout);
    EXPECT_EQ(platformtest::rowOrderFault(line, shown, cells), "");
  }
}

TEST(IsolatedRuns, SetsApartOnlyStretchesThatMayTurnTheirNeighbours) {
  const QString fsi(QChar(0x2068)), pdi(QChar(0x2069)), mvs(QChar(0x180e));
  const struct {
    const char* text;
    QString shown;
  } cases[] = {
      {"Poa  -0.60  0.385", QStringLiteral("Poa  -0.60  0.385")},
      {"  نخيل  -0.60", mvs + "  " + fsi + QString::fromUtf8("نخيل") + pdi + mvs + "  -0.60"},
      {"نخيل تمر -1", fsi + QString::fromUtf8("نخيل تمر") + pdi + mvs + " -1"},
      {"Species نخيل is rare 12", fsi + QString::fromUtf8("Species نخيل is rare") + pdi + mvs + " 12"},
      {"אלון\tx\n2 אלון", fsi + QString::fromUtf8("אלון") + pdi + mvs + "\tx\n" + mvs + "2 " + fsi + QString::fromUtf8("אלון") + pdi},
      {"\xce\xb1\xce\xbb 1", QString::fromUtf8("\xce\xb1\xce\xbb") + mvs + " 1"},
      // A mark of Unicode 15 (U+10EFD), which takes its direction from its letter; an older
      // table gives its block's default, right to left.
      {"Poa\xf0\x90\xbb\xbd", QString::fromUtf8("Poa\xf0\x90\xbb\xbd")},
      // An override, an Arabic number sign with its digits: each ends with its stretch.
      {"17 a\u202eabc  -17", "17 " + fsi + QString::fromUtf8("a\u202eabc") + pdi + "  -17"},
      {"12 \u0600\u0661\u0662  0.5", mvs + "12 " + fsi + QString::fromUtf8("\u0600\u0661\u0662") + pdi + mvs + "  0.5"},
      // Isolates of the name's own: one left open is closed, one closed unopened is opened.
      {"x\u2069\u202ey 1", fsi + fsi + QString::fromUtf8("x\u2069\u202ey") + pdi + " 1"},
      {"\u2067abc 1", fsi + QString::fromUtf8("\u2067abc") + pdi + pdi + " 1"},
      // A separator of lines or paragraphs in a name never ends its row.
      {"a\u2028b\u2029c\ufdd0 1", QStringLiteral("a?b?c? 1")},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::isolatingRightToLeft(QString::fromUtf8(c.text)), c.shown) << c.text;
}

// A model's formula of names joined by signs, the writer telling where each name stands: each
// term is drawn left to right after the one before, names written right to left among them.
TEST(IsolatedRuns, EachNameOfAFormulaStandsInItsPlace) {
  platformtest::qtApp();
  std::mt19937 random(1366);
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(14);
  static const char* const kSigns[] = {"+", ":", "+", " | ("};
  for (std::size_t c = 0; c < propertytest::propertyCases(200); ++c) {
    std::string formula = "PrimaryData ~ (";
    std::vector<platform::TextSpan> names;
    std::vector<QString> terms;
    for (std::size_t k = 0, count = 2 + random() % 4; k < count; ++k) {
      if (k > 0) formula += kSigns[random() % std::size(kSigns)];
      const QString name = GeneratedName(random).remove(QLatin1Char(' '));
      names.push_back({formula.size(), static_cast<std::size_t>(name.toUtf8().size())});
      formula += name.toStdString();
      terms.push_back(platform::withoutLineBreaks(platform::withoutIsolates(name)));
    }
    formula += ")";
    SCOPED_TRACE(formula);
    const QString shown = platform::isolatingNames(formula, names);
    EXPECT_EQ(platform::withoutIsolates(shown), platform::withoutLineBreaks(platform::withoutIsolates(QString::fromStdString(formula))));
    QTextLayout layout(shown, font);
    const QTextLine line = leftToRightLine(layout);
    EXPECT_EQ(platformtest::rowOrderFault(line, shown, terms), "");
  }
  const std::string example = "(Moisture+\xd9\x86\xd8\xae\xd9\x8a\xd9\x84+\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f+H\xc3\xb6he)";
  EXPECT_EQ(platform::isolatingNames(example, {{1, 8}, {10, 8}, {19, 8}, {28, 5}}),
            QString::fromUtf8("(Moisture+\u2068\u0646\u062e\u064a\u0644\u2069+\u2068\u05d0\u05dc\u05d5\u05df\u2069+H\u00f6he)"));
}

// After a name in a script the toolkit shapes in one font, a mark of no width leaves the blanks
// and digits to the line's font; the marks are the view's alone.
TEST(IsolatedRuns, BlanksAndDigitsAfterADevanagariNameKeepTheLinesFont) {
  const QString shown = platform::isolatingRightToLeft(QString::fromUtf8("\u0915\u0941\u0932  0.25"));
  EXPECT_EQ(shown, QString::fromUtf8("\u0915\u0941\u0932\u180e  0.25"));
  EXPECT_EQ(platform::withoutIsolates(shown), QString::fromUtf8("\u0915\u0941\u0932  0.25"));
}

}  // namespace

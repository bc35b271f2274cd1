#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QListWidget>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <cmath>
#include <random>
#include <vector>

#include "dialogs/IsolatedRuns.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"
#include "testing/PropertyCases.h"
#include "testing/QtTestApp.h"
#include "text/TextLetters.h"

namespace draw {
namespace {

// Whole letters of the scripts names come in: Latin, with and without combining accents,
// Devanagari and Thai consonants with their vowel signs and tone marks, Hebrew, Arabic, Greek,
// Han.
const std::vector<QStringList>& Scripts() {
  static const std::vector<QStringList> all = {
      {"P", "o", "a", "C", "r", "e", QString::fromUtf8("e\u0301"), QString::fromUtf8("o\u0308")},
      {QString::fromUtf8("\u0915\u0941"), QString::fromUtf8("\u0938\u0902"), QString::fromUtf8("\u0928\u093e"), QString::fromUtf8("\u0935"),
       QString::fromUtf8("\u0930")},
      {QString::fromUtf8("\u0e2a\u0e31"), QString::fromUtf8("\u0e1b\u0e48"), QString::fromUtf8("\u0e19"), QString::fromUtf8("\u0e14\u0e35")},
      {QString::fromUtf8("\u05d0"), QString::fromUtf8("\u05dc"), QString::fromUtf8("\u05d5"), QString::fromUtf8("\u05df")},
      {QString::fromUtf8("\u0646"), QString::fromUtf8("\u062e"), QString::fromUtf8("\u064a"), QString::fromUtf8("\u0644")},
      {QString::fromUtf8("\u03b1"), QString::fromUtf8("\u03bb"), QString::fromUtf8("\u8349"), QString::fromUtf8("\u5730")},
  };
  return all;
}

QString GeneratedName(std::mt19937& random) {
  const QStringList& letters = Scripts()[random() % Scripts().size()];
  QString name;
  for (std::size_t i = 0, length = 1 + random() % 6; i < length; ++i)
    name += letters[static_cast<qsizetype>(random() % letters.size())];
  return name;
}

std::size_t Cells(const QString& text) { return platform::textColumns(text.toStdString()); }

// Rows of a table, two blanks, a name in a column of 10 cells and numbers in columns of 8 after
// it, as the engine writes them: each column begins at its cell whatever script the name is in, and every
// blank and digit is drawn in the table's font.
TEST(CellRow, ColumnsStayUnderTheirHeadingsAndBlanksAndDigitsInTheTablesFont) {
  platformtest::qtApp();
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(14);
  const qreal cell = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  const QString family = QRawFont::fromFont(font).familyName();
  std::mt19937 random(1364);
  for (std::size_t c = 0; c < propertytest::propertyCases(200); ++c) {
    const QString name = GeneratedName(random);
    QString row = QStringLiteral("  ") + name + QString(static_cast<qsizetype>(10 - std::min<std::size_t>(Cells(name), 9)), QLatin1Char(' '));
    std::vector<std::pair<QString, std::size_t>> numbers;  // a number and the cell it begins at
    for (int k = 0; k < 3; ++k) {
      const QString number = QString::number(static_cast<double>(static_cast<int>(random() % 20001) - 10000) / 1000.0, 'f', 3);
      row += QString(8 - number.size(), QLatin1Char(' '));
      numbers.push_back({number, Cells(row)});
      row += number;
    }
    SCOPED_TRACE(row.toStdString());
    const QString shown = platform::isolatingRightToLeft(row);
    const CellRow laidOut(shown, font);
    const QTextLine line = laidOut.Layout().lineAt(0);
    qsizetype at = 0;
    for (const auto& [number, column] : numbers) {
      at = shown.indexOf(number, at);
      ASSERT_GE(at, 0);
      EXPECT_NEAR(line.cursorToX(static_cast<int>(at)), static_cast<double>(column) * cell, 0.5) << number.toStdString();
      for (qsizetype i = at - 1; i < at + number.size(); ++i)
        for (const QGlyphRun& run : laidOut.Layout().glyphRuns(static_cast<int>(i), 1))
          EXPECT_EQ(run.rawFont().familyName(), family) << "letter " << i;
      at += number.size();
    }
  }
}

// Items of a list in every script stand in rows of one height, that of a line of the list's
// font.
TEST(CellRow, ListRowsOfEveryScriptTakeTheHeightOfALineOfTheFont) {
  platformtest::qtApp();
  QListWidget list;
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(14);
  list.setFont(font);
  list.setItemDelegate(new CellRowDelegate(&list));
  std::mt19937 random(1365);
  for (int k = 0; k < 40; ++k) list.addItem(platform::displayRow("[  " + std::to_string(k + 1) + "] " + GeneratedName(random).toStdString()));
  list.resize(400, 300);
  list.show();
  const int height = QFontMetrics(font).height() + 2;
  for (int k = 0; k < list.count(); ++k)
    EXPECT_EQ(list.visualItemRect(list.item(k)).height(), height) << list.item(k)->text().toStdString();
}

}  // namespace
}  // namespace draw

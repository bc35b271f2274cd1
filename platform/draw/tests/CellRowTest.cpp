#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QListWidget>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "dialogs/IsolatedRuns.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"
#include "testing/PropertyCases.h"
#include "testing/QtTestApp.h"
#include "testing/TableRowOrder.h"
#include "text/TextLetters.h"

namespace draw {
namespace {

// Rows of a ranked table as the engine writes them, blanks, a row number, a name in any script
// (its first word too) padded to ten cells and numbers after it: each column begins at its cell
// whatever script the name is in, every blank and digit is drawn in the table's font, and each
// whole letter in one face wherever it stands, whichever row and word it begins. A name of any
// kind of letter (controls of direction, number signs, letters no face holds) keeps the rest
// of its row in its cells and order.
TEST(CellRow, ColumnsStayUnderTheirHeadingsAndBlanksAndDigitsInTheTablesFont) {
  platformtest::qtApp();
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(14);
  const qreal cell = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  const QString family = QRawFont::fromFont(font).familyName();
  std::map<QString, std::vector<QString>> faces;  // each whole letter's faces, as first drawn
  std::mt19937 random(1364);
  for (std::size_t c = 0; c < propertytest::propertyCases(300); ++c) {
    const bool everyKind = c % 3 == 2;
    const std::string name = everyKind ? platformtest::nameOfEveryKind(random) : platformtest::scriptName(random);
    const platformtest::RankedRow ranked = platformtest::rankedRow(c % 120 + 1, name);
    const QString shown = platform::displayRow(ranked.text);
    const CellRow laidOut(shown, font);
    EXPECT_EQ(platformtest::rankedRowFault(laidOut.Layout(), shown, ranked, cell, family), "") << ranked.text;
    std::vector<QString> cells{QString::fromStdString(ranked.number)};
    for (const auto& [number, column] : ranked.cells) cells.push_back(QString::fromStdString(number));
    EXPECT_EQ(platformtest::rowOrderFault(laidOut.Layout().lineAt(0), shown, cells), "") << ranked.text;
    if (everyKind) continue;
    const qsizetype from = shown.indexOf(QString::fromStdString(name).left(1));
    const std::vector<std::size_t> starts = platform::wholeLetterStarts(name);
    for (std::size_t k = 0, unit = static_cast<std::size_t>(from); k + 1 < starts.size(); ++k) {
      const QString letter = QString::fromStdString(name.substr(starts[k], starts[k + 1] - starts[k]));
      // The face of the letter that begins it (a joiner after it may go elsewhere).
      const std::vector<QString> drawn =
          platformtest::familiesOf(laidOut.Layout(), static_cast<qsizetype>(unit), letter.front().isHighSurrogate() ? 2 : 1);
      unit += static_cast<std::size_t>(letter.size());
      if (drawn.empty()) continue;
      const auto known = faces.emplace(letter, drawn).first;
      EXPECT_EQ(known->second, drawn) << letter.toStdString() << " in another face than elsewhere in " << ranked.text;
    }
  }
}

// A letter with a variation selector is drawn as the letter alone is, in the same face, and not
// left out where a face holds the letter but none the selector.
TEST(CellRow, ALetterWithAVariationSelectorIsDrawnAsTheLetterAlone) {
  platformtest::qtApp();
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(14);
  const auto formatOf = [&](const QString& letter) {
    const QString row = QStringLiteral("  1 ") + letter + QStringLiteral("  0.5");
    for (const QTextLayout::FormatRange& range : CellFormats(row, font))
      if (range.start <= 4 && range.start + range.length > 4) return std::pair(range.format.font(), range.format.foreground());
    return std::pair(font, QBrush());
  };
  for (const char* letter : {"\u845b", "\u2744", "\u0915"}) {
    for (const char* selector : {"\ufe0f", "\U000E0100"}) {
      const QString alone = QString::fromUtf8(letter), with = alone + QString::fromUtf8(selector);
      const auto [face, ink] = formatOf(with);
      EXPECT_EQ(face.family(), formatOf(alone).first.family()) << with.toStdString();
      EXPECT_EQ(ink, formatOf(alone).second) << with.toStdString();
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
  for (int k = 0; k < 40; ++k) list.addItem(platform::displayRow("[  " + std::to_string(k + 1) + "] " + platformtest::scriptName(random)));
  list.resize(400, 300);
  list.show();
  const int height = QFontMetrics(font).height() + 2;
  for (int k = 0; k < list.count(); ++k)
    EXPECT_EQ(list.visualItemRect(list.item(k)).height(), height) << list.item(k)->text().toStdString();
}

}  // namespace
}  // namespace draw

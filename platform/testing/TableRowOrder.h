#pragma once
// Where the cells of a table row are drawn in a laid-out line: a test holds them left to right,
// each number's minus sign before its digits.
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "dialogs/IsolatedRuns.h"
#include "testing/ScriptNames.h"

namespace platformtest {

// The marks of no width that set names apart in a shown row.
inline bool isMark(QChar letter) { return letter == QChar(0x2068) || letter == QChar(0x2069) || letter == QChar(0x180E); }

// The cells are found in order in the shown text, which may hold marks among them. The fault,
// or "" when each cell lies wholly right of the one before and a minus stands left of its digit.
inline std::string rowOrderFault(const QTextLine& line, const QString& shown, const std::vector<QString>& cells) {
  // The letters of the shown text without the marks that set names apart, by their positions.
  QString letters;
  std::vector<qsizetype> positions;
  for (qsizetype i = 0; i < shown.size(); ++i)
    if (!isMark(shown[i])) {
      letters += shown[i];
      positions.push_back(i);
    }
  const auto edges = [&line](qsizetype i) {
    int position = static_cast<int>(i);
    const double leading = line.cursorToX(&position, QTextLine::Leading);
    position = static_cast<int>(i);
    const double trailing = line.cursorToX(&position, QTextLine::Trailing);
    return std::pair<double, double>(std::min(leading, trailing), std::max(leading, trailing));
  };
  qsizetype at = 0;
  double rightOfLast = -1e9;
  for (const QString& cell : cells) {
    const qsizetype from = letters.indexOf(cell, at);
    if (from < 0) return "no cell \"" + cell.toStdString() + "\" in \"" + shown.toStdString() + "\"";
    at = from + cell.size();
    double left = 1e9, right = -1e9;
    for (qsizetype i = from; i < at; ++i) {
      if (letters[i].isSpace()) continue;
      const auto [l, r] = edges(positions[static_cast<std::size_t>(i)]);
      left = std::min(left, l);
      right = std::max(right, r);
    }
    if (left < rightOfLast - 0.5)
      return "\"" + cell.toStdString() + "\" drawn left of the cell before it in \"" + shown.toStdString() + "\"";
    rightOfLast = right;
    for (qsizetype i = from; i + 1 < at; ++i)
      if (letters[i] == QLatin1Char('-') && letters[i + 1].isDigit() &&
          edges(positions[static_cast<std::size_t>(i)]).first > edges(positions[static_cast<std::size_t>(i + 1)]).first)
        return "the minus of \"" + cell.toStdString() + "\" drawn after its digits in \"" + shown.toStdString() + "\"";
  }
  return {};
}

// The faces the glyphs of a stretch of a laid-out text are drawn in, by family; "" for the
// toolkit's last resort, which claims every letter and draws boxes (and has no family to tell).
inline std::vector<QString> familiesOf(const QTextLayout& layout, qsizetype from, qsizetype length) {
  std::vector<QString> families;
  for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(from), static_cast<int>(length))) {
    if (run.glyphIndexes().isEmpty()) continue;
    const QRawFont font = run.rawFont();
    families.push_back(font.supportsCharacter(char32_t{0xFFFF}) ? QString() : font.familyName());
  }
  return families;
}

// A ranked row as shown, laid out in cells of `cell`: the fault, or "" when the row's
// number ends at its fifth cell and each number begins at its cell, and every blank and digit up
// to the number and in each column is drawn in the table's face, `family`.
inline std::string rankedRowFault(const QTextLayout& layout, const QString& shown, const RankedRow& row, double cell,
                                  const QString& family) {
  const QTextLine line = layout.lineAt(0);
  const auto inFamily = [&](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
      for (const QString& drawn : isMark(shown[i]) ? std::vector<QString>() : familiesOf(layout, i, 1))
        if (drawn != family) return "letter " + std::to_string(i) + " drawn in " + drawn.toStdString() + ", not " + family.toStdString();
    return std::string();
  };
  const double left = line.cursorToX(0);  // a view's line stands inside the document's margin
  qsizetype at = shown.indexOf(QString::fromStdString(row.number));
  if (at < 0) return "no number " + row.number;
  at += static_cast<qsizetype>(row.number.size());
  if (const double end = line.cursorToX(static_cast<int>(at)) - left; std::abs(end - 5 * cell) > 0.5)
    return "the row's number ends at " + std::to_string(end / cell) + " cells, not 5";
  if (const std::string fault = inFamily(0, at); !fault.empty()) return fault;
  for (const auto& [text, column] : row.cells) {
    const QString value = QString::fromStdString(text);
    at = shown.indexOf(value, at);
    if (at < 0) return "no number " + text;
    const double x = line.cursorToX(static_cast<int>(at)) - left;
    if (std::abs(x - static_cast<double>(column) * cell) > 0.5)
      return text + " begins at " + std::to_string(x / cell) + " cells, not " + std::to_string(column);
    if (const std::string fault = inFamily(at - 1, at + value.size()); !fault.empty()) return fault;
    at += value.size();
  }
  return {};
}

// Rows of a ranked table whose names hold every kind of letter: an override pasted with a name,
// an Arabic number sign with its digits, a right-to-left name, then generated ones.
inline std::vector<RankedRow> rankedRowsOfEveryKind(std::mt19937& random, std::size_t count) {
  std::vector<RankedRow> rows;
  for (const std::string name : {"Poa", "a\u202eabc", "\u0600\u0661\u0662", "\u05d0\u05dc\u05d5\u05df"})
    rows.push_back(rankedRow(rows.size() + 1, name));
  while (rows.size() < count) rows.push_back(rankedRow(rows.size() + 1, nameOfEveryKind(random)));
  return rows;
}

// Each ranked row as a text document shows it, laid out: the first fault, or "" when each row's
// number and columns stand at their cells (rankedRowFault) and in their order (rowOrderFault).
inline std::string shownRowsFault(const QTextDocument& document, const std::vector<RankedRow>& rows, double cell,
                                  const QString& family) {
  QTextBlock block = document.begin();
  for (const RankedRow& row : rows) {
    const QString written = platform::withoutLineBreaks(platform::withoutIsolates(QString::fromStdString(row.text)));
    while (block.isValid() && platform::withoutIsolates(block.text()) != written) block = block.next();
    if (!block.isValid() || block.layout()->lineCount() == 0) return "no row \"" + row.text + "\" laid out";
    std::vector<QString> cells{QString::fromStdString(row.number)};
    for (const auto& [number, column] : row.cells) cells.push_back(QString::fromStdString(number));
    std::string fault = rankedRowFault(*block.layout(), block.text(), row, cell, family);
    if (fault.empty()) fault = rowOrderFault(block.layout()->lineAt(0), block.text(), cells);
    if (!fault.empty()) return fault + " in \"" + row.text + "\"";
  }
  return {};
}

}  // namespace platformtest

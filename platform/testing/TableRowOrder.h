#pragma once
// Where the cells of a table row are drawn in a laid-out line: a test holds them left to right,
// each number's minus sign before its digits.
#include <QString>
#include <QTextLine>
#include <algorithm>
#include <string>
#include <vector>

namespace platformtest {

// The cells are found in order in the shown text, which may hold marks among them. The fault,
// or "" when each cell lies wholly right of the one before and a minus stands left of its digit.
inline std::string rowOrderFault(const QTextLine& line, const QString& shown, const std::vector<QString>& cells) {
  // The letters of the shown text without the marks that set names apart, by their positions.
  QString letters;
  std::vector<qsizetype> positions;
  for (qsizetype i = 0; i < shown.size(); ++i)
    if (shown[i] != QChar(0x2068) && shown[i] != QChar(0x2069) && shown[i] != QChar(0x180E)) {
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

}  // namespace platformtest

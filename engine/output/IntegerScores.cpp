/*
 * Turns a table's floating-point scores into integers that fit narrow columns, and ranks rows by
 * them. integerTable picks one multiplier for the table and scales rows and centroid by it.
 * shownIntegerTable starts from that result and scales again from the original scores where
 * another power of ten suits a reader better. multiplierText and rankedRows then work from the
 * finished IntegerTable, so the printed factor and the ranking agree with the integers shown.
 */
#include "output/IntegerScores.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>

#include "format/NumericEdit.h"
#include "numeric/RankIdx.h"

namespace engine {
namespace {

// Wider than any field of the layouts, and far inside the range of long long.
constexpr double kBeyondEveryField = 1e15;

// The negated comparison also catches NaN, for which every ordering is false: it comes back as
// +1e15. Without this limit the conversions to long long could overflow.
double bounded(double value) {
  if (!(std::fabs(value) < kBeyondEveryField)) return value < 0 ? -kBeyondEveryField : kBeyondEveryField;
  return value;
}

// value * 10^p; a negative power divides. Above 10^300 in two steps, which a double's range
// needs (a score of 1e-320 is shown times 10^322).
double timesPowerOfTen(double value, int p) {
  constexpr int kStep = 300;
  if (p < 0) return value / std::pow(10.0, -p);
  if (p > kStep) return value * std::pow(10.0, kStep) * std::pow(10.0, p - kStep);
  return value * std::pow(10.0, p);
}

// Extra values are cut towards zero after adding a half, not rounded.
long long cutInteger(double value) { return static_cast<long long>(std::trunc(bounded(value + 0.5))); }

// The name is looked for from the second character on; the length test comes first because substr
// throws when it starts past the end.
bool headingNamesWeights(const std::string& heading) {
  return heading.size() >= 7 && std::string_view(heading).substr(1, 6) == "WEIGHT";
}

}  // namespace

// With a largest score of 12.34 the multiplier is 10, which gives 123. An empty table or one of
// zeros gets 1000, and a NaN is passed over because std::max keeps its first argument. The
// centroid has no say here.
int multiplierFor(const std::vector<TableRow>& rows) {
  double largest = 0.0;
  for (const TableRow& row : rows)
    for (double score : row.scores) largest = std::max(largest, std::fabs(score));
  if (largest >= 100.0) return 1;
  if (largest >= 10.0) return 10;
  if (largest >= 1.0) return 100;
  return 1000;
}

long long roundedInteger(double value) { return std::llround(bounded(value)); }

std::string editWholeInteger(long long value, int width) {
  const auto beyond = static_cast<long long>(kBeyondEveryField);
  // Values at the limit stand for something that cannot be shown, so the field is not widened for
  // them; 12345 in a width of 3, by contrast, gets five columns.
  if (value >= beyond || value <= -beyond) return fmtio::editInteger(value, width);
  return fmtio::editInteger(value, std::max(width, static_cast<int>(std::to_string(value).size())));
}

IntegerTable integerTable(const ScoreTable& table, bool linear) {
  IntegerTable t;
  t.multiplier = multiplierFor(table.rows);
  t.power = t.multiplier >= 1000 ? 3 : t.multiplier >= 100 ? 2 : t.multiplier >= 10 ? 1 : 0;
  const double m = t.multiplier;
  // This factor goes to the first extra value alone; the second stays in its own units.
  const double weightScale = linear && headingNamesWeights(table.extraHeading) ? 100.0 : 1.0;
  t.scores.reserve(table.rows.size());
  t.extras.reserve(table.rows.size());
  for (const TableRow& row : table.rows) {
    std::array<long long, 4> scores{};
    for (std::size_t k = 0; k < 4; ++k) scores[k] = roundedInteger(m * row.scores[k]);
    t.scores.push_back(scores);
    t.extras.push_back({cutInteger(row.extras[0] * weightScale), cutInteger(row.extras[1])});
  }
  for (std::size_t k = 0; k < 4; ++k) t.centroid[k] = roundedInteger(m * table.centroid[k]);
  return t;
}

IntegerTable shownIntegerTable(const ScoreTable& table, bool linear) {
  IntegerTable t = integerTable(table, linear);
  double largest = 0.0;
  // Infinite and NaN scores are left out, so that one of them does not set the power for the whole
  // table.
  auto take = [&largest](const std::array<double, 4>& values) {
    for (double v : values)
      if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
  };
  for (const TableRow& row : table.rows) take(row.scores);
  take(table.centroid);
  const int ownPower = t.power;
  // Three digits and a sign fill four of a field's five columns.
  if (std::round(largest) > 999.0) {
    // The test is on the rounded value: 999.4 still fits, 999.5 would become 1000. For 12345 the
    // power goes 0, -1 (1235), -2 (123). In the other branch 0.0123 goes from 12 at power 3 to 123
    // at power 4, and a largest of zero is left at 3, since no power would end that loop.
    t.power = 0;
    while (std::round(timesPowerOfTen(largest, t.power)) > 999.0) --t.power;
  } else if (ownPower == 3) {
    while (largest > 0.0 && std::round(timesPowerOfTen(largest, t.power)) < 100.0) ++t.power;
  }
  if (t.power == ownPower) return t;
  // Scaled afresh from the doubles, as the integers already rounded have lost digits. The
  // multiplier keeps its old value, so from here on only the power describes the scores.
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    for (std::size_t k = 0; k < 4; ++k) t.scores[i][k] = roundedInteger(timesPowerOfTen(table.rows[i].scores[k], t.power));
  for (std::size_t k = 0; k < 4; ++k) t.centroid[k] = roundedInteger(timesPowerOfTen(table.centroid[k], t.power));
  return t;
}

std::string multiplierText(const IntegerTable& integers) {
  constexpr int kColumns = 6;
  const int p = integers.power;
  std::string text;
  if (p >= 0 && p < kColumns) text = "1" + std::string(static_cast<std::size_t>(p), '0');
  else if (p >= kColumns) text = "1E+" + std::to_string(p);
  else if (-p < kColumns - 1) text = "0." + std::string(static_cast<std::size_t>(-p - 1), '0') + "1";
  else text = "1E" + std::to_string(p);
  // The inner minimum keeps the unsigned subtraction from wrapping round should the text be longer
  // than six characters.
  return std::string(kColumns - std::min<std::size_t>(text.size(), kColumns), ' ') + text;
}

std::vector<std::size_t> rankedRows(const IntegerTable& integers, int axis) {
  const auto k = static_cast<std::size_t>(axis);
  std::vector<int> keys(integers.scores.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    keys[i] = static_cast<int>(std::clamp<long long>(integers.scores[i][k], INT_MIN, INT_MAX));
  const std::vector<int> ranked = rankIdx(keys);
  return std::vector<std::size_t>(ranked.begin(), ranked.end());
}

}  // namespace engine

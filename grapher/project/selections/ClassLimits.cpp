/*
 * Serves the step in which the user confirms class boundaries: it proposes a number of intervals,
 * sums up the values, turns limits into text and back, and counts the values in each class. The
 * functions share no state. LimitsText separates the limits with blanks, which ParseClassLimits
 * accepts as separators, so shown limits can be edited and read again. Parsing stops at the first
 * problem and reports it in the result.
 */
#include "project/selections/ClassLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "datafilewriter/ReadBackText.h"
#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/ValueScale.h"
#include "project/numeric/VectorStats.h"

namespace grapher {
namespace {
// 62 limits separate 63 classes, the same maximum that MaxIntervals sets.
constexpr int kMostLimits = 62;

std::vector<std::string> LimitPieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  // The added blank closes the last piece. Runs of separators yield no empty pieces, and since a
  // comma separates, "1,5" is two limits, 1 and 5.
  for (char c : text + " ") {
    if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  return pieces;
}

// A typed limit is read as every typed number is.
bool ReadNumber(const std::string& piece, float& value) {
  const std::optional<double> v = platform::wholeNumber(piece);
  // The size is tested while the number is still a double, because converting one beyond the float
  // range is undefined.
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(*v);
  return true;
}

// A value as the dialog shows it: with the digits it needs to read back, in any units.
std::string Shown(float value) { return datafile::readBackText(value, 0); }
}  // namespace

int MaxIntervals(int distinct) { return std::min(distinct, 63); }

int ProposedIntervals(int distinct, int items) {
  int proposed = static_cast<int>(std::sqrt(static_cast<double>(std::max(items, 0))));
  proposed = std::max(proposed, 2);
  // The upper bounds come last and so win over the minimum of 2: 100 items propose 4 intervals, 10
  // items propose 3, but a variable with one distinct value gets 1.
  proposed = std::min({proposed, MaxIntervals(distinct), 4});
  return proposed;
}

ValuesSummary SummarizeValues(const std::vector<float>& values) {
  int distinct = 0;
  float min = 0, max = 0;
  const bool counted = CountDistinctValues(values, distinct, min, max);
  int zeros = 0;
  double sum = 0;
  const double magnitude = LargestMagnitude(values);
  for (float v : values) {
    // What counts as zero is judged against the largest magnitude among the values.
    zeros += CountsAsZero(v, magnitude) ? 1 : 0;
    sum += v;
  }
  const double average = values.empty() ? 0 : sum / static_cast<double>(values.size());
  // The results fill the fields of ValuesSummary by position, so their order must follow the
  // struct. Without values, median and average are shown as 0.
  return {Format("%i", static_cast<int>(values.size())), counted ? Format("%i", distinct) : ">64",
          Format("%i", zeros), Shown(values.empty() ? 0 : GetQuantile(values, 0.5)), Shown(min), Shown(max),
          Shown(static_cast<float>(average))};
}

LimitsParse ParseClassLimits(const std::string& text, float minimum, float maximum) {
  LimitsParse result;
  // The bounds read back from their shown texts as they are: typing them takes them.
  const float low = minimum;
  const float high = maximum;
  float previous = -1e24f;
  const std::vector<std::string> pieces = LimitPieces(text);
  // The limits are one column: a point that may group digits is read only where another limit
  // tells it is a decimal point.
  platform::PointGroupingColumns groupings;
  // All pieces are noted before the question of doubt is asked, since a later limit can settle how
  // an earlier one reads. A remaining doubt ends the parse with no limits.
  for (std::size_t k = 0; k < pieces.size(); ++k) groupings.note(0, k, pieces[k]);
  if (const auto doubt = groupings.doubt()) {
    result.message = "Incorrect number specified as threshold:\r\n  \"" + doubt->text + "\" " + doubt->readings + ".";
    result.helpId = 519;
    return result;
  }
  for (const std::string& piece : pieces) {
    // Checked before the piece is read, so the surplus is not examined as a number; the 62 limits
    // already taken stand.
    if (static_cast<int>(result.limits.size()) == kMostLimits) {
      result.message = "Maximum number of classes (63) was exceeded!\r\nThe additional threshold values will be ignored.";
      result.helpId = 518;
      result.warningOnly = true;
      return result;
    }
    float value = 0;
    if (!ReadNumber(piece, value)) {
      result.message = "Incorrect number specified as threshold:\r\n  \"" + piece + "\"";
      result.helpId = 519;
    } else if (value < low) {
      result.message = Format("Value \"%f\" smaller than minimum", value);
      result.helpId = 520;
    } else if (value > high) {
      result.message = Format("Value \"%f\" larger than maximum", value);
      result.helpId = 521;
    } else if (value <= previous) {
      result.message = Format("Boundary values do not represent ascending sequence\r\n (e.g. %f after %f)", value,
                              previous);
      result.helpId = 522;
    }
    // On an error the limits accepted so far stay in the result, so a caller has to look at
    // message and warningOnly before using them.
    if (!result.message.empty()) return result;
    result.limits.push_back(value);
    previous = value;
  }
  return result;
}

std::string LimitsText(const std::vector<float>& limits) {
  std::string text;
  for (float limit : limits) text += (text.empty() ? "" : "  ") + Shown(limit);
  return text;
}

std::vector<std::string> ClassListing(const std::vector<float>& values, const std::vector<float>& limits,
                                      const std::string& variableName) {
  if (limits.empty()) return {"NO CLASSES"};
  std::vector<int> counts(limits.size() + 1, 0);
  for (float v : values) {
    // Finds the first limit not below the value, which needs ascending limits, so a value equal to
    // a limit counts in the class that limit closes. With limits 2 and 5, the values 1, 2, 3 and 9
    // give the counts 2, 1 and 1.
    const auto above = std::lower_bound(limits.begin(), limits.end(), v);
    ++counts[static_cast<std::size_t>(above - limits.begin())];
  }
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    // Numbered from 1 in the same form as the class names BuildFromThresholds makes.
    const std::string name = Format("%s-%i", variableName.c_str(), static_cast<int>(k + 1));
    lines.push_back(Format("Class %s   %i members", name.c_str(), counts[k]));
  }
  return lines;
}

}  // namespace grapher

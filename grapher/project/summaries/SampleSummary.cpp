/*
 * Turns one sample's values into display texts. Both summaries count everything that qualifies but
 * list only up to the limit, so the count line can exceed the number of lines. Names and values
 * are matched by position, and a value without a name is listed with an empty one.
 */
#include "project/summaries/SampleSummary.h"

#include <cmath>

#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"

namespace grapher {

namespace {

std::string Value3(double v) {
  std::string text = Format("%.3f", v);
  TrimTrailingZeros(text);
  return text;
}

}  // namespace

SpeciesSummary SummariseSpecies(const std::string& fileName, const std::vector<std::string>& names,
                                const std::vector<float>& values) {
  SpeciesSummary s;
  s.part.listEnabled = true;
  int positive = 0;
  bool negative = false;
  double total = 0;
  // Zeros and negatives are skipped, but one negative is enough to withhold the diversities. The
  // total includes values past the list limit, so N2 and Shannon cover the whole sample.
  for (std::size_t i = 0; i < values.size(); ++i) {
    negative = negative || values[i] < 0;
    if (values[i] <= 0) continue;
    total += values[i];
    if (++positive <= kSampleListLimit)
      s.part.lines.push_back((i < names.size() ? names[i] : std::string()) + "\t" + Value3(values[i]));
  }
  s.part.source = "From file " + fileName;
  s.part.count = Format("Sample has %i positive values", positive);
  s.part.caption = std::string(positive > kSampleListLimit ? "First 500 " : "These values ") + "are listed here:";
  // A sample without positive values ends here too, which keeps the division by total below from
  // dividing by zero.
  if (negative || total <= 0) {
    s.n2 = s.shannon = " N.A.";
    return s;
  }
  // Values 1 and 3 give shares 0.25 and 0.75: the squares sum to 0.625, so N2 is 1.6, and Shannon
  // is 0.562.
  double squares = 0, h = 0;
  for (float v : values)
    if (v > 0) {
      const double p = v / total;
      squares += p * p;
      h -= p * std::log(p);
    }
  s.n2 = Value3(1 / squares);
  s.shannon = Value3(h);
  return s;
}

// Unlike species, zero and negative values are listed as well. A variable beyond the end of
// excluded counts as kept.
SamplePart SummariseVariables(const std::string& fileName, const std::vector<std::string>& names,
                              const std::vector<float>& values, const std::vector<bool>& excluded) {
  SamplePart part;
  part.listEnabled = true;
  int kept = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i < excluded.size() && excluded[i]) continue;
    if (++kept <= kSampleListLimit)
      part.lines.push_back((i < names.size() ? names[i] : std::string()) + "\t" + Value3(values[i]));
  }
  part.source = "From file " + fileName;
  part.count = Format("There are %i variables", kept);
  part.caption = std::string(kept > kSampleListLimit ? "Values of first 500 " : "Their values ") + "are listed here:";
  return part;
}

// The reason takes the place of the source line, and the list is disabled.
SamplePart AbsentPart(const std::string& reason) { return {reason, " ", " ", {}, false}; }

}  // namespace grapher

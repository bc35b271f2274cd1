/*
 * Prepares variable summaries for display and for copying as text. For float variables SetInfo
 * loads values and item numbers, RestrictToItems may narrow them, and Recompute then derives
 * statistics and histogram bins, which HistogramBars can turn into rectangles. Label variables
 * need only SetInfo before their lines or copy text are taken.
 */
#include "project/summaries/VarSummaries.h"

#include <algorithm>

#include "datafilewriter/ReadBackText.h"

#include "project/numeric/FormatText.h"
#include "project/numeric/Rounding.h"
#include "project/summaries/IndicesHeader.h"
#include "project/variables/VarFloat.h"

namespace grapher {

const char* VariableKindText(int kind) {
  static const char* const kTexts[] = {"Labels", "Factor", "Logical", "Index", "Values"};
  return kind >= 0 && kind < 5 ? kTexts[kind] : "Unknown";
}

// Scales the tallest bar to the full height of the box. In a box from 0,0 to 100,50, counts 2, 0
// and 4 give bars 0 to 33 with top 25, and 67 to 100 with top 0; the zero count draws nothing.
// Fewer than two bins give no bars.
std::vector<HistogramBar> HistogramBars(int left, int top, int right, int bottom, const std::vector<int>& counts) {
  std::vector<HistogramBar> bars;
  const int largest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  if (counts.size() < 2 || largest <= 0) return bars;
  const double barWidth = double(right - left) / counts.size(), unit = double(bottom - top) / largest;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    // Both edges are rounded from the same multiples of barWidth, so neighbouring bars meet
    // without gaps or overlap.
    bars.push_back({left + int(RoundNearest(i * barWidth)), bottom - int(RoundNearest(counts[i] * unit)),
                    left + int(RoundNearest((i + 1) * barWidth)), bottom});
  }
  return bars;
}

// Sameness is judged by the variable's address alone, so a new mask or item list for the same
// variable is not taken up. A null variable leaves the previous contents in place.
void FloatVSummary::SetInfo(const CVarFloat* variable, const std::string& variableName,
                            const std::vector<unsigned char>* mask, const std::vector<int>* itemNumbers) {
  if (!variable || variable == last_) return;
  last_ = variable;
  name = variableName;
  kind = "Values";
  values = variable->Values();
  items.clear();
  if (mask) {
    for (std::size_t i = 0; i < mask->size(); ++i)
      if ((*mask)[i] == 1) items.push_back(static_cast<int>(i) + 1);
  } else if (itemNumbers) {
    items = *itemNumbers;
  }
  size = Format("%i", static_cast<int>(items.size()));
  recompute_ = true;
  // Keeps values and items the same length, as RestrictToItems indexes both by one position. With
  // neither mask nor item list both end up empty.
  values.resize(items.size(), 0.0f);
}

// Does not request a recomputation itself, so it belongs between SetInfo and Recompute if the
// statistics are to cover just the kept items.
void FloatVSummary::RestrictToItems(const std::vector<int>& allowed) {
  std::vector<int> keptItems;
  std::vector<float> keptValues;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (std::find(allowed.begin(), allowed.end(), items[i]) != allowed.end()) {
      keptItems.push_back(items[i]);
      keptValues.push_back(values[i]);
    }
  if (keptItems.empty()) return;
  items = std::move(keptItems);
  values = std::move(keptValues);
  size = Format("%i", static_cast<int>(items.size()));
}

bool FloatVSummary::Recompute() {
  if (!recompute_) return false;
  // A temporary variable is filled from the current values, so the statistics describe the
  // restricted set and not the whole source variable.
  CVarFloat temporary("summary", 0);
  temporary.SetValues(values);
  float mn = 0, lo = 0, hi = 0, sd = 0, q1 = 0, q3 = 0, md = 0;
  if (!values.empty() && temporary.GetStatistics(mn, lo, hi, sd, q1, q3, md)) {
    for (auto [text, value] : {std::pair{&mean, mn}, {&minimum, lo}, {&maximum, hi}, {&deviation, sd},
                               {&lowerQuartile, q1}, {&upperQuartile, q3}, {&median, md}})
      *text = " " + datafile::readBackText(value, 4);
  } else {
    for (std::string* text : {&mean, &minimum, &maximum, &deviation, &lowerQuartile, &upperQuartile, &median})
      *text = "??";
  }
  // Empty bins make HistogramBars return no bars.
  if (!temporary.GetHistogram(low, high, bins)) bins.clear();
  recompute_ = false;
  return true;
}

std::string FloatVSummary::CopyText() const {
  std::string text = IndicesHeader(itemType) + "\t" + name + "\n";
  for (std::size_t i = 0; i < values.size() && i < items.size(); ++i) {
    text += Format("%i\t", items[i]) + datafile::readBackText(values[i], 0) + "\n";
  }
  return text;
}

// The count text starts from the count passed in and subtracts the zero mask bytes within it: a
// count of 5 with mask 1, 0, 1, 1, 0 gives "3". Without a mask nothing is subtracted, however many
// labels are listed.
void LabelVSummary::SetInfo(const std::vector<std::string>& labels, const std::string& name, int count,
                            const std::vector<unsigned char>* mask, const std::vector<int>* items) {
  name_ = name;
  listed_.clear();
  int absent = 0;
  if (mask) {
    for (int i = 0; i < count && i < static_cast<int>(mask->size()); ++i) absent += (*mask)[i] == 0 ? 1 : 0;
    for (std::size_t i = 0; i < labels.size() && i < mask->size(); ++i)
      if ((*mask)[i] == 1) listed_.emplace_back(static_cast<int>(i) + 1, labels[i]);
  } else if (items) {
    for (std::size_t i = 0; i < labels.size() && i < items->size(); ++i) listed_.emplace_back((*items)[i], labels[i]);
  }
  count_ = Format("%i", count - absent);
}

std::vector<std::string> LabelVSummary::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [item, text] : listed_) lines.push_back(Format("[%i] %s", item, text.c_str()));
  return lines;
}

// Takes the same labels as Lines, but tab-separated under a header that names the item type.
std::string LabelVSummary::CopyText() const {
  std::string text = IndicesHeader(itemType_) + "\t" + name_ + "\n";
  for (const auto& [item, label] : listed_) text += Format("%i\t", item) + label + "\n";
  return text;
}

}  // namespace grapher

/*
 * Offers float variables as sources for a classification and builds one from the user's choice.
 * The constructor fills the nodes with values and item numbers taken from the collections. Choose
 * then points chosen_ at entries of nodes_, measures them and moves the strategy to one they
 * allow. The text methods and IsEnabled read that measured state, so they reflect the last Choose
 * call, and Create hands the chosen sources to the builder of the current strategy.
 */
#include "project/selections/ClassifyFromData.h"

#include <algorithm>
#include <cmath>

#include "project/lists/InteractionList.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/VectorStats.h"
#include "project/selections/ClassificationItems.h"
#include "project/selections/ClassLimits.h"
#include "project/selections/GroupRules.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {
namespace {

// Dummy variables hold 0 or 1, without units.
bool NearZeroOrOne(float v) { return std::fabs(v) <= 0.00001f || std::fabs(v - 1.0f) <= 0.00001f; }

// All variables of a collection share the same dataItems, which the caller takes from that
// collection's sample mask. A null collection, or one without float variables, adds no node, so no
// empty heading appears.
void AddFloatVariables(const CVarCollection* collection, const std::vector<int>& dataItems, const std::string& heading,
                       std::vector<ClassifyFromDataDlg::Node>& nodes) {
  if (!collection) return;
  ClassifyFromDataDlg::Node node{heading, {}};
  int id = 0;
  std::string name;
  for (int n = 0; collection->GetFloatVariableAt(n, id, name); ++n) {
    ClassifyFromDataDlg::Variable variable{name, id, {}};
    collection->GetFloatValues(id, variable.source.values);
    variable.source.dataItems = dataItems;
    variable.source.name = name;
    node.variables.push_back(std::move(variable));
  }
  if (!node.variables.empty()) nodes.push_back(std::move(node));
}

}  // namespace

ClassifyFromDataDlg::ClassifyFromDataDlg(const SelectionProject& project, int itemType, const CVarCollection* imported,
                                         const InteractionList* pairs)
    : log_(project.ProjectLog()) {
  std::vector<std::string> labels;
  ClassificationItems(project, itemType, items_, labels);
  // The project's data tables are tied to items through sample masks, so their variables are
  // offered for samples only; the other types have just the imported variables.
  if (itemType == 1) {
    static const std::pair<int, const char*> kData[] = {
        {0, "Species data"}, {2, "Environmental data"}, {3, "Supplementary variables data"}, {4, "Covariable data"}};
    for (const auto& [kind, heading] : kData)
      AddFloatVariables(project.GetDataCollection(kind), MaskToItems(project.GetDataSampleMask(kind)), heading, nodes_);
  }
  if (!imported || !pairs) return;
  Node node{"Imported variables", {}};
  int id = 0;
  std::string name;
  for (int n = 0; imported->GetFloatVariableAt(n, id, name); ++n) {
    if (((id >> 16) & 0xFF) != itemType) continue;
    Variable variable{name, id, {}};
    imported->GetFloatValues(id, variable.source.values);
    // A pair links a variable id to the index variable that lists its items. With no such pair
    // dataItems stays empty and Missing counts all of items_.
    for (int p = 0; p < pairs->GetCount(); ++p)
      if (pairs->GetAt(p).first == id) imported->GetIndexValues(pairs->GetAt(p).second, variable.source.dataItems);
    variable.source.name = name;
    node.variables.push_back(std::move(variable));
  }
  if (!node.variables.empty()) nodes_.push_back(std::move(node));
}

// Sorts a copy, because binary_search needs sorted input while dataItems has to keep its own
// order. With items_ 1, 2, 3, 4 and data for 4 and 2, the result is 2.
int ClassifyFromDataDlg::Missing(const Variable& variable) const {
  std::vector<int> present(variable.source.dataItems);
  std::sort(present.begin(), present.end());
  int missing = 0;
  for (int item : items_)
    if (!std::binary_search(present.begin(), present.end(), item)) ++missing;
  return missing;
}

// Pairs out of range are skipped without a message. The stored pointers lead into nodes_, which
// must therefore not change after construction.
bool ClassifyFromDataDlg::Choose(const std::vector<std::pair<int, int>>& chosen, std::string& message) {
  chosen_.clear();
  dummies_ = false;
  for (const auto& [node, position] : chosen)
    if (node >= 0 && node < static_cast<int>(nodes_.size()) && position >= 0 &&
        position < static_cast<int>(nodes_[node].variables.size()))
      chosen_.push_back(&nodes_[node].variables[position]);
  missing_ = 0;
  for (const Variable* v : chosen_) {
    int count = 0;
    float low = 0, high = 0;
    const bool counted = CountDistinctValues(v->source.values, count, low, high);
    // A single variable may hold anything, and its figures are kept for display. Each of several
    // needs at most two distinct values with both extremes near 0 or 1: a column of only 1s
    // passes, one with 0, 1 and 2 is refused.
    if (chosen_.size() == 1) {
      distinct_ = count;
      distinctOverflow_ = !counted;
      min_ = low;
      max_ = high;
    } else if (!counted || count > 2 || !NearZeroOrOne(low) || !NearZeroOrOne(high)) {
      chosen_.clear();
      message = "Selected variables are not dummy variables\r\n (with values 0 or 1)!";
      return false;
    }
    // The worst variable counts, not the sum: 2 and 5 missing items give 5.
    missing_ = std::max(missing_, Missing(*v));
  }
  dummies_ = chosen_.size() > 1;
  if (dummies_) strategy_ = kDummies;
  else if (strategy_ == kDummies) strategy_ = kAllDistinct;
  // One of the two fallbacks is bound to be enabled: up to 63 distinct values allow kAllDistinct,
  // and more allow kSameLength.
  if (!dummies_ && HasChoice() && !IsEnabled(strategy_)) strategy_ = IsEnabled(kAllDistinct) ? kAllDistinct : kSameLength;
  return true;
}

std::string ClassifyFromDataDlg::CaptionText() const {
  if (!HasChoice()) return "No variable selected!";
  if (dummies_) return Format("%i nominal variables selected", static_cast<int>(chosen_.size()));
  return "Selected variable properties:";
}

std::string ClassifyFromDataDlg::DistinctText() const {
  if (!HasChoice() || dummies_) return "??";
  return distinctOverflow_ ? ">64" : Format("%i", distinct_);
}

std::string ClassifyFromDataDlg::FromText() const { return HasChoice() && !dummies_ ? FormatTrimmed(min_) : "??"; }
std::string ClassifyFromDataDlg::ToText() const { return HasChoice() && !dummies_ ? FormatTrimmed(max_) : "??"; }
std::string ClassifyFromDataDlg::MissingText() const { return HasChoice() ? Format("%i", missing_) : "??"; }

bool ClassifyFromDataDlg::IsEnabled(Strategy strategy) const {
  if (!HasChoice()) return false;
  if (dummies_) return strategy == kDummies;
  // An overflowed count is taken as 64, just enough to rule out kAllDistinct while the interval
  // strategies stay open.
  const int distinct = distinctOverflow_ ? 64 : distinct_;
  switch (strategy) {
    case kAllDistinct: return distinct <= 63;
    case kDummies: return false;
    default: return distinct >= 2;
  }
}

void ClassifyFromDataDlg::SetStrategy(Strategy strategy) {
  if (IsEnabled(strategy)) strategy_ = strategy;
}

bool ClassifyFromDataDlg::Create(CClassInfo& classes, const AskIntervals& askIntervals, const ConfirmLimits& confirm,
                               UserMessages& messages) {
  if (!HasChoice() || !IsEnabled(strategy_)) return false;
  const ClassSource& source = chosen_.front()->source;
  switch (strategy_) {
    case kAllDistinct: return BuildFromDistinctValues(classes, items_, source);
    case kSameLength:
    case kSimilarCount: {
      const int distinct = distinctOverflow_ ? 64 : distinct_;
      int intervals = ProposedIntervals(distinct, static_cast<int>(items_.size()));
      // The callback may change the proposed count in place, and the builders use what it leaves;
      // false ends the call before anything is built.
      if (!askIntervals(intervals, MaxIntervals(distinct), static_cast<int>(items_.size()))) return false;
      return strategy_ == kSameLength ? BuildEqualIntervals(classes, items_, source, intervals, confirm)
                                      : BuildSimilarCounts(classes, items_, source, intervals, confirm);
    }
    case kThresholds: return BuildSelectedThresholds(classes, items_, source, confirm);
    // Here all chosen variables are passed on; the other strategies read only the first.
    case kDummies: {
      std::vector<ClassSource> dummies;
      for (const Variable* v : chosen_) dummies.push_back(v->source);
      return BuildFromDummies(classes, items_, dummies, messages, log_);
    }
    default: return false;
  }
}

}  // namespace grapher

/*
 * Collects the variables a t-value biplot can show circles for, once, in the constructor from the
 * project's solution; Apply later writes the chosen entry's item number, or 0 for no valid entry,
 * into the plot request.
 */
#include "commands/TBiplotOptionsDlg.h"

#include <algorithm>
#include <cstdio>

#include "graph/plotbase/PlotRequest.h"
#include "project/document/ProjectDoc.h"

namespace grapher {

TBiplotOptionsDlg::TBiplotOptionsDlg(const ProjectDoc& project, graph::PlotRequest& request)
    : symbols(request.explanatoryAsSymbols), request_(request) {
  entries_.push_back({"(None)", 0});
  const bool passive = (request.itemMask & 0xF0000u) != 0;
  const SolInfo& sol = project.GetSolInfo();
  const CVarCollection& solution = project.GetSolution();
  std::vector<int> tItems, biplotItems;
  solution.GetIndexValues(sol.indexVariablePerItem[passive ? 17 : 9], tItems);
  solution.GetIndexValues(sol.indexVariablePerItem[passive ? SolInfo::kPassiveBipE : SolInfo::kBipE], biplotItems);
  std::vector<TaggedLabel> labels;
  solution.GetLabels(passive ? sol.passiveLabelsId : sol.envLabelsId, labels);
  for (int item : tItems) {
    const auto at = std::find(biplotItems.begin(), biplotItems.end(), item);
    if (at == biplotItems.end()) continue;
    // Labels follow the order of the biplot items, so the place is taken there and not in tItems:
    // with tItems {2, 5} and biplotItems {1, 2, 5}, item 5 gets labels[2]. Past the last label
    // only the number is shown.
    const std::size_t position = static_cast<std::size_t>(at - biplotItems.begin());
    char text[32];
    std::snprintf(text, sizeof text, "[%2i] ", item);
    entries_.push_back({text + (position < labels.size() ? labels[position].GetText() : std::string()), item});
  }
}

void TBiplotOptionsDlg::Apply() {
  request_.explanatoryOrItemIndex =
      selected >= 0 && static_cast<std::size_t>(selected) < entries_.size() ? entries_[selected].itemNumber : 0;
  request_.explanatoryAsSymbols = symbols;
}

}  // namespace grapher

/*
 * Works out which wizard page comes next or before from the project settings alone. The editing
 * pages the user ticked form a list in a fixed order, and stepping off either end leads to the
 * choices page or to the first page after editing. From the finish page the way back is rebuilt
 * from the stored permutation design, since no visited pages are recorded here.
 */
#include "wizard/PageFlow.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

// Without usable environmental variables there is nothing to select or test, so editing leads
// straight to the finish page.
int finalPage(const ProjectSettings& s) {
  if (!environmentUsed(s)) return kFinish;
  return s.analysisType < 7 ? kForwardSelection : kGlobalTest;
}

std::vector<int> chosenEditingPages(const ProjectSettings& s) {
  // The row order is the visiting order, and a page takes part when its bit is set in its choices
  // field. With only the sample bit in deleteChoices and weightChoices, the result is
  // kDeleteSamples, kWeightSamples.
  const struct {
    int page, choices, bit;
  } order[] = {{kDeleteSamples, s.deleteChoices, kChoiceSamples}, {kDeleteSpecies, s.deleteChoices, kChoiceSpecies},
               {kSupplSamples, s.supplementChoices, kChoiceSamples}, {kSupplSpecies, s.supplementChoices, kChoiceSpecies},
               {kDeleteEnv, s.deleteChoices, kChoiceEnv},            {kDeleteCovar, s.deleteChoices, kChoiceCovar},
               {kDeleteSuppl, s.deleteChoices, kChoiceSuppl},        {kWeightSamples, s.weightChoices, kChoiceSamples},
               {kWeightSpecies, s.weightChoices, kChoiceSpecies},    {kEnvProducts, s.interactionChoices, kChoiceEnv},
               {kCovarProducts, s.interactionChoices, kChoiceCovar}, {kSupplProducts, s.interactionChoices, kChoiceSuppl}};
  std::vector<int> pages;
  for (const auto& o : order)
    if (o.choices & o.bit) pages.push_back(o.page);
  return pages;
}

// Types 0, 1 and 3 end before any restriction page. Types 2 and 4 go on to restrictionType, whose
// sign is ignored.
int lastDesignPage(const ProjectSettings& s) {
  switch (s.permutationType) {
    case 0:
    case 1:
      return kPermType;
    case 3:
      return kBlockDef;
    default:
      break;
  }
  // An empty restriction list is replaced by a default entry, as front() on an empty vector is
  // undefined.
  const auto first = s.blockRestrictions.empty() ? BlockRestriction{} : s.blockRestrictions.front();
  switch (std::abs(s.restrictionType)) {
    case 2:
      return kGridSize;
    case 3:
      // The split-plot grid is tested first because it wins when both levels use a grid. With
      // splitPlotExch 1 and wholePlotExch -2, the answer is kWholePlotGrid.
      if (std::abs(first.splitPlotExch) == 2 || std::abs(first.splitPlotExch) == 5) return kSplitPlotGrid;
      return std::abs(first.wholePlotExch) == 2 ? kWholePlotGrid : kSplitPlot2;
    default:
      return kPermRestrict;
  }
}

}  // namespace

bool environmentUsed(const ProjectSettings& s) { return s.nEnv > 0 && isConstrained(s.analysisType); }

bool selectionPageUsed(const ProjectSettings& s) {
  return environmentUsed(s) && s.analysisType != 8 && s.analysisType != 9;
}

int nextEditingPage(int current, const ProjectSettings& s, bool forward) {
  const std::vector<int> pages = chosenEditingPages(s);
  const auto at = std::find(pages.begin(), pages.end(), current);
  // A page that is not in the list enters it from outside: forward at its first page, backward at
  // its last.
  if (at == pages.end()) {
    if (pages.empty()) return forward ? finalPage(s) : kEditChoices;
    return forward ? pages.front() : pages.back();
  }
  if (forward) return at + 1 == pages.end() ? finalPage(s) : *(at + 1);
  return at == pages.begin() ? kEditChoices : *(at - 1);
}

int backFromFinish(ProjectSettings& s) {
  // Both resets must come before the design page is chosen, or Back would lead into a permutation
  // design that is no longer asked for.
  if (s.permutationTest && !environmentUsed(s)) s.permutationTest = false;
  if (s.permutationTest && !selectionPageUsed(s) && s.mcTestType == 0) s.permutationTest = false;
  if (s.permutationTest) return lastDesignPage(s);
  if (selectionPageUsed(s)) return s.forwardSelection ? kForwardSelection : kGlobalTest;
  if (!environmentUsed(s)) return nextEditingPage(kFinish, s, false);
  return kGlobalTest;
}

int nextFromSelection(const ProjectSettings& s) {
  if (!s.forwardSelection) return kGlobalTest;
  return s.permutationTest ? kPermType : kFinish;
}

}  // namespace gradwin::wizard

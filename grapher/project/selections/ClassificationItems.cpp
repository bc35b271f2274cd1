/*
 * Looks up in the solution which items a classification of a given type covers, with their labels,
 * and scans imported variables for one of that type.
 */
#include "project/selections/ClassificationItems.h"

#include "project/imports/SolInfo.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {

bool ClassificationItems(const SelectionProject& project, int itemType, std::vector<int>& numbers,
                         std::vector<std::string>& labels) {
  numbers.clear();
  labels.clear();
  if (itemType < 0 || itemType > 3) return false;
  const SolInfo& sol = project.GetSolInfo();
  static const int kSections[] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
  // Kept in the same order as kSections, since itemType indexes both.
  const int labelIds[] = {sol.speciesLabelsId, sol.sampleLabelsId, sol.envLabelsId, sol.passiveLabelsId};
  const CVarCollection& solution = project.GetSolution();
  if (!solution.GetIndexValues(sol.indexVariablePerItem[static_cast<std::size_t>(kSections[itemType])], numbers))
    return false;
  std::vector<TaggedLabel> texts;
  solution.GetLabels(labelIds[itemType], texts);
  // Labels pair with numbers by position: with numbers 3, 5, 9 and only two texts, the third label
  // becomes "9".
  for (std::size_t i = 0; i < numbers.size(); ++i)
    labels.push_back(i < texts.size() ? texts[i].GetText() : std::to_string(numbers[i]));
  return true;
}

// An id of 0x20005 shifted right by 16 gives 2, so it counts for itemType 2.
bool HasImportedVariablesOf(const CVarCollection& imported, int itemType) {
  int id = 0;
  std::string name;
  for (int n = 0; imported.GetFloatVariableAt(n, id, name); ++n)
    if (((id >> 16) & 0xFF) == itemType) return true;
  return false;
}

}  // namespace grapher

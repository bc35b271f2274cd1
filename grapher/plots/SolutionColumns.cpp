/*
 * Finds solution variables in two steps: the section table turns a row, and for scores a column,
 * into a variable id, which the solution then resolves.
 */
#include "plots/SolutionColumns.h"

#include "project/document/ProjectDoc.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"

namespace graph::plots {

using grapher::SolInfo;

// A variable of another type also gives null, through the pointer cast.
const grapher::CVarIndex* IndexOfSet(const grapher::ProjectDoc& project, int set) {
  const SolInfo& sol = project.GetSolInfo();
  if (set < 0 || set >= static_cast<int>(sol.indexVariablePerItem.size())) return nullptr;
  return dynamic_cast<const grapher::CVarIndex*>(project.GetSolution().GetVariable(sol.indexVariablePerItem[set]));
}

const grapher::CVarFloat* ScoreColumn(const grapher::ProjectDoc& project, int set, int column) {
  const SolInfo& sol = project.GetSolInfo();
  // The row is tested before its column count is read; with 3 columns, column 2 passes and 3 gives
  // null.
  if (set < 0 || set >= static_cast<int>(sol.variablesPerItem.size()) || column < 0 ||
      column >= static_cast<int>(sol.variablesPerItem[set].size()))
    return nullptr;
  return dynamic_cast<const grapher::CVarFloat*>(project.GetSolution().GetVariable(sol.variablesPerItem[set][column]));
}

int LabelRowOfKind(int kind) {
  static constexpr int kRows[4] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
  return kind >= 0 && kind < 4 ? kRows[kind] : -1;
}

// Unlike in LabelRowOfKind, kinds outside 0 to 2 all get the passive labels id.
int LabelsIdOfKind(const SolInfo& sol, int kind) {
  switch (kind) {
    case 0: return sol.speciesLabelsId;
    case 1: return sol.sampleLabelsId;
    case 2: return sol.envLabelsId;
    default: return sol.passiveLabelsId;
  }
}

}  // namespace graph::plots

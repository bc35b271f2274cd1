/*
 * Fetches the values that group rules test, from the solution or the data tables, and puts them in
 * the order of the items asked for. The fetching functions pair their values with item numbers,
 * taken from an index variable of the solution or from a sample mask, and pass both through
 * AlignValuesToItems. A false result means there are no usable values, and out may then hold old
 * content or a partial result.
 */
#include "project/selections/GroupRules.h"

#include <algorithm>

#include "project/imports/SolInfo.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {

// Items count from 1, so a mask of 1, 0, 1 gives items 1 and 3; a byte other than 1 leaves its
// item out.
std::vector<int> MaskToItems(const std::vector<std::uint8_t>& mask) {
  std::vector<int> items;
  for (std::size_t i = 0; i < mask.size(); ++i)
    if (mask[i] == 1) items.push_back(static_cast<int>(i) + 1);
  return items;
}

// Values 5, 6, 7 of items 2, 4, 9 asked for items 9, 2 come out as 7, 5. If a number repeats in
// fromItems, its first position is used.
bool AlignValuesToItems(const std::vector<float>& values, const std::vector<int>& fromItems, std::vector<float>& out,
                        const std::vector<int>& toItems) {
  out.clear();
  for (int item : toItems) {
    const auto at = std::find(fromItems.begin(), fromItems.end(), item);
    const std::size_t position = static_cast<std::size_t>(at - fromItems.begin());
    // A number the source lacks, or values shorter than their items: the rule is unavailable.
    if (at == fromItems.end() || position >= values.size()) return false;
    out.push_back(values[position]);
  }
  return true;
}

namespace rules {

std::vector<int> ItemsOfType(const SelectionProject& project, int itemType) {
  const SolInfo& sol = project.GetSolInfo();
  std::vector<int> items;
  // Every type other than 0 is treated as samples.
  const int section = itemType == 0 ? SolInfo::kSpec : SolInfo::kSamp;
  project.GetSolution().GetIndexValues(sol.indexVariablePerItem[section], items);
  return items;
}

bool SolutionValues(const SelectionProject& project, int item, int axis, const std::vector<int>& items,
                    std::vector<float>& out) {
  const SolInfo& sol = project.GetSolInfo();
  // The item is checked before it indexes variablesPerItem; axis counts from 0.
  if (item < 0 || item >= SolInfo::kItems || axis < 0 || axis >= static_cast<int>(sol.variablesPerItem[item].size()))
    return false;
  std::vector<float> values;
  std::vector<int> from;
  const CVarCollection& solution = project.GetSolution();
  return solution.GetFloatValues(sol.variablesPerItem[item][axis], values) &&
         solution.GetIndexValues(sol.indexVariablePerItem[item], from) && AlignValuesToItems(values, from, out, items);
}

bool FitValues(const SelectionProject& project, int itemKind, int rule, const std::vector<int>& items,
               std::vector<float>& out) {
  struct Fits {
    std::vector<float> a, b, both;
  };
  auto fits = [&](int axisA, int axisB, Fits& f) {
    return project.GetItemFits(itemKind, axisA, axisB, f.a, f.b, f.both);
  };
  Fits first;
  Fits second;
  std::vector<float> values;
  switch (rule) {
    case 5: case 6: case 9:
      // One call serves three rules: a is the fit on the first axis, b on the second, and both on
      // the two together.
      if (!fits(0, 1, first)) return false;
      values = rule == 5 ? first.a : rule == 6 ? first.b : first.both;
      break;
    case 7: case 8:
      // Only b is used: axes 0 and 2 give the third axis for rule 7, axes 2 and 3 the fourth for
      // rule 8.
      if (!fits(rule == 7 ? 0 : 2, rule == 7 ? 2 : 3, first)) return false;
      values = first.b;
      break;
    case 10: case 11:
      // A joint fit covers two axes, so wider ones are summed. Rule 10 adds the first axis to the
      // second and third together, for example 0.3 + 0.4 = 0.7; rule 11 adds two pairs.
      if (!fits(0, 1, first) || !fits(rule == 10 ? 1 : 2, rule == 10 ? 2 : 3, second)) return false;
      values = rule == 10 ? first.a : first.both;
      // With unequal sizes the loop below could read past the end of second.both.
      if (values.size() != second.both.size()) return false;
      for (std::size_t i = 0; i < values.size(); ++i) values[i] += second.both[i];
      break;
    default:
      return false;
  }
  const SolInfo& sol = project.GetSolInfo();
  std::vector<int> from;
  const int section = itemKind == 1 ? SolInfo::kCFit : SolInfo::kSqRL;
  return project.GetSolution().GetIndexValues(sol.indexVariablePerItem[section], from) &&
         AlignValuesToItems(values, from, out, items);
}

// speciesNumber counts from 1 while variable positions count from 0, hence the - 1.
bool SpeciesColumn(const SelectionProject& project, int speciesNumber, const std::vector<int>& samples,
                   std::vector<float>& out) {
  const CVarCollection* species = project.GetDataCollection(0);
  int id = 0;
  std::string name;
  std::vector<float> values;
  return species && species->GetFloatVariableAt(speciesNumber - 1, id, name) && species->GetFloatValues(id, values) &&
         AlignValuesToItems(values, MaskToItems(project.GetDataSampleMask(0)), out, samples);
}

// Takes the variable's id directly, unlike SpeciesColumn. The same kind must pick both collection
// and mask, or values would be matched to the wrong samples.
bool DataVariableValues(const SelectionProject& project, int kind, int variableId, const std::vector<int>& samples,
                        std::vector<float>& out) {
  const CVarCollection* collection = project.GetDataCollection(kind);
  std::vector<float> values;
  return collection && collection->GetFloatValues(variableId, values) &&
         AlignValuesToItems(values, MaskToItems(project.GetDataSampleMask(kind)), out, samples);
}

}  // namespace rules
}  // namespace grapher

/*
 * Decides which rules can be used for species and computes a rule's criterion as one float per
 * species, in the order of ItemsOfType for type 0. Abundance rules work on a species' column over
 * the samples; the others take item fits or solution scores. A computation starts with the
 * applicability test and ends with the extent of the values.
 */
#include "project/selections/SpeciesGroup.h"

#include "project/imports/SolInfo.h"
#include "project/numeric/VectorStats.h"
#include "project/selections/GroupRules.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {

bool SpeciesGroup::IsRuleApplicable(int rule, const SelectionProject& project) const {
  const std::vector<int>& axes = project.GetSolInfo().axesPerItem;
  const CVarCollection* species = project.GetDataCollection(0);
  switch (rule) {
    case 2: case 3: case 4:
      return species && species->GetFloatCount() > 1;
    case 5: case 6: case 9:
      return axes[SolInfo::kCFit] > 1;
    case 7: case 10:
      return axes[SolInfo::kCFit] > 2;
    case 8: case 11:
      return axes[SolInfo::kCFit] > 3;
    case 12:
      return axes[22] > 0;
    case 13:
      return axes[23] > 0;
    case 17: case 18: case 19:
      return axes[SolInfo::kTol] > rule - 17;
    case 20:
      return axes[SolInfo::kTol] == 4;
    case 21: case 22: case 23: case 24:
      return axes[SolInfo::kSpec] > rule - 21;
    // Rules 14 to 16 read a data variable per sample and have no counterpart here, which is also
    // why ComputeRuleValues ignores its variable id.
    default:
      return false;
  }
}

bool SpeciesGroup::ComputeRuleValues(int rule, const SelectionProject& project, std::vector<float>& values, float& min,
                                      float& max, int) const {
  if (!IsRuleApplicable(rule, project)) return false;
  const std::vector<int> species = rules::ItemsOfType(project, 0);
  if (species.empty()) return false;
  values.assign(species.size(), 0.0f);
  bool found = true;
  if (rule >= 2 && rule <= 4) {
    const std::vector<int> samples = rules::ItemsOfType(project, 1);
    for (std::size_t i = 0; i < species.size() && found; ++i) {
      std::vector<float> column;
      // An empty column counts as failure, which keeps the mean below from dividing by zero and
      // the median from having no data.
      found = rules::SpeciesColumn(project, species[i], samples, column) && !column.empty();
      if (!found) break;
      // For a column 0, 3, 6 rule 2 gives the mean 3 and rule 4 the number of positive values, 2.
      // Rule 3 takes the median.
      if (rule == 2) {
        double sum = 0;
        for (float v : column) sum += v;
        values[i] = static_cast<float>(sum / column.size());
      } else if (rule == 3) {
        values[i] = GetQuantile(column, 0.5);
      } else {
        int count = 0;
        for (float v : column) count += v > 0 ? 1 : 0;
        values[i] = static_cast<float>(count);
      }
    }
  } else if (rule >= 5 && rule <= 11) {
    // The kind passed here runs opposite to the item type: as in GetItemFits, 1 means species and
    // 0 samples.
    found = rules::FitValues(project, 1, rule, species, values);
  } else if (rule == 12 || rule == 13) {
    found = rules::SolutionValues(project, rule == 12 ? 22 : 23, 0, species, values);
  } else if (rule >= 17 && rule <= 20) {
    found = rules::SolutionValues(project, SolInfo::kTol, rule - 17, species, values);
  } else {
    found = rules::SolutionValues(project, SolInfo::kSpec, rule - 21, species, values);
  }
  return found && Extent(values, min, max);
}

}  // namespace grapher

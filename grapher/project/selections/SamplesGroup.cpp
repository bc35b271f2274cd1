/*
 * Decides which rules the project's data and solution can support for samples, and computes the
 * criterion behind a rule as one float per sample. Applicability rests on counts of float
 * variables, axes and rows, while the values come from data columns, item fits or solution scores.
 * Values follow the order of ItemsOfType for type 1, and the last step derives their extent. Both
 * methods must agree on what a rule number means, so a change to one usually needs the other.
 */
#include "project/selections/SamplesGroup.h"

#include "project/imports/SolInfo.h"
#include "project/numeric/VectorStats.h"
#include "project/selections/GroupRules.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {
namespace {

int Axes(const SelectionProject& project, int item) { return project.GetSolInfo().axesPerItem[item]; }

int FloatVariables(const CVarCollection* collection) { return collection ? collection->GetFloatCount() : 0; }

// Equal row counts are required before SamE may stand in for Samp, since otherwise some samples
// would have no score.
bool SamEHasAllRows(const SelectionProject& project) {
  const SolInfo& sol = project.GetSolInfo();
  return sol.rowsPerItem[SolInfo::kSamE] == sol.rowsPerItem[SolInfo::kSamp];
}

}  // namespace

bool SamplesGroup::IsRuleApplicable(int rule, const SelectionProject& project) const {
  const bool sqrlTotal = Axes(project, 30) > 0;
  switch (rule) {
    case 2: case 3: case 4: case 14:
      return FloatVariables(project.GetDataCollection(0)) > 1;
    case 5: case 6: case 9:
      return Axes(project, SolInfo::kSqRL) > 1 && sqrlTotal;
    case 7: case 10:
      return Axes(project, SolInfo::kSqRL) > 2 && sqrlTotal;
    case 8: case 11:
      return Axes(project, SolInfo::kSqRL) > 3 && sqrlTotal;
    case 12:
      return Axes(project, 24) > 0;
    case 13:
      return Axes(project, 25) > 0;
    // Rules 15 and 16 read collections 2 and 3. The samples in the collection's mask must cover
    // the whole type, because a value is needed for each sample.
    case 15: case 16: {
      const int kind = rule == 15 ? 2 : 3;
      return FloatVariables(project.GetDataCollection(kind)) > 1 &&
             CoversAllItems(MaskToItems(project.GetDataSampleMask(kind)), project);
    }
    case 17: case 18: case 19:
      // rule - 17 is the 0-based axis, so rule 18 needs at least two axes.
      return Axes(project, SolInfo::kHet) > rule - 17;
    case 20:
      return Axes(project, SolInfo::kHet) == 4;
    case 21: case 22: case 23: case 24: {
      // Rules 21 to 24 stand for axes 0 to 3, and rule 24 asks for exactly four. In
      // linear-combination mode SamE alone decides, with no fallback to Samp.
      const int axis = rule - 21;
      if (project.UsesLinearCombinations())
        return (rule == 24 ? Axes(project, SolInfo::kSamE) == 4 : Axes(project, SolInfo::kSamE) > axis) &&
               SamEHasAllRows(project);
      return rule == 24 ? Axes(project, SolInfo::kSamp) == 4 : Axes(project, SolInfo::kSamp) > axis;
    }
    default:
      return false;
  }
}

bool SamplesGroup::ComputeRuleValues(int rule, const SelectionProject& project, std::vector<float>& values, float& min,
                                      float& max, int variableId) const {
  // Rule 3 passes without the test, so it also runs when collection 0 has a single float variable.
  // Its result then depends on the alignment below.
  if (rule != 3 && !IsRuleApplicable(rule, project)) return false;
  const std::vector<int> samples = rules::ItemsOfType(project, 1);
  if (samples.empty()) return false;
  values.assign(samples.size(), 0.0f);
  bool found = true;
  if (rule == 2 || rule == 4) {
    const std::vector<int> species = rules::ItemsOfType(project, 0);
    for (int s : species) {
      std::vector<float> column;
      if (!rules::SpeciesColumn(project, s, samples, column)) return false;
      // Rule 2 sums and rule 4 counts the positive values. A sample with 0, 3 and 6 in three
      // species gets 9, later divided to 3, under rule 2, and 2 under rule 4.
      for (std::size_t i = 0; i < samples.size(); ++i) values[i] += rule == 2 ? column[i] : (column[i] > 0 ? 1 : 0);
    }
    if (rule == 2 && !species.empty())
      for (float& v : values) v /= static_cast<float>(species.size());
  } else if (rule == 3) {
    const DataTable table(project, 0);
    std::vector<float> medians;
    for (int s = 0; s < table.GetSampleCount(); ++s) {
      std::vector<float> row;
      std::string label;
      table.GetSampleValues(s, row, label);
      medians.push_back(GetQuantile(row, 0.5));
    }
    // The medians are in the table's row order, so they are matched to samples by item number
    // through the mask before they land in values.
    found = AlignValuesToItems(medians, MaskToItems(project.GetDataSampleMask(0)), values, samples);
  } else if (rule >= 5 && rule <= 11) {
    found = rules::FitValues(project, 0, rule, samples, values);
  } else if (rule == 12 || rule == 13) {
    found = rules::SolutionValues(project, rule == 12 ? 24 : 25, 0, samples, values);
  } else if (rule >= 14 && rule <= 16) {
    found = rules::DataVariableValues(project, rule == 14 ? 0 : rule == 15 ? 2 : 3, variableId, samples, values);
  } else if (rule >= 17 && rule <= 20) {
    found = rules::SolutionValues(project, SolInfo::kHet, rule - 17, samples, values);
  } else {
    const int axis = rule - 21;
    // The applicability test has passed by now, so in linear-combination mode SamE is known to
    // have this axis.
    const bool samE = project.UsesLinearCombinations() && Axes(project, SolInfo::kSamE) > axis;
    found = rules::SolutionValues(project, samE ? SolInfo::kSamE : SolInfo::kSamp, axis, samples, values);
  }
  return found && Extent(values, min, max);
}

}  // namespace grapher

/*
 * Extracts the values that one item's pie divides. The constructor translates the slice items into
 * table positions once and stores them beside their class levels; Of then reads one row or column
 * of the table and picks those positions. Make is the entry that returns nothing when the table is
 * too small.
 */
#include "plots/PieValues.h"

#include "project/document/ProjectDoc.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

PieValues::PieValues(const grapher::DataTableProject& project, bool samplesPlotted,
                     const grapher::CAvailability& slices, const grapher::CClassInfo& sliceClasses, bool presences)
    : table_(project, 0), samplesPlotted_(samplesPlotted), presences_(presences), levelCount_(sliceClasses.GetClassCount()),
      classNames_(sliceClasses.GetClassNames()) {
  const grapher::CAvailability samples = table_.GetSampleAvailability();
  std::vector<int> items;
  slices.GetIndices(items, false);
  // k advances even for slices the table lacks, so the classes stay aligned. When samples are
  // plotted, items 0, 4, 2 with classes 1, 0, 2 in a three-species table give slices 0, 2 with
  // levels 1, 2. A slice with no class entry gets level -1.
  for (std::size_t k = 0; k < items.size(); ++k) {
    const int at = samplesPlotted ? (items[k] < table_.GetVariableCount() ? items[k] : -1)
                                  : samples.GetPosition(items[k], true);
    if (at < 0) continue;
    slices_.push_back(at);
    levels_.push_back(k < sliceClasses.GetClasses().size() ? sliceClasses.GetClasses()[k] : -1);
  }
}

std::optional<PieValues> PieValues::Make(const grapher::ProjectDoc& project, int itemKind,
                                         const grapher::CAvailability& slices, const grapher::CClassInfo& sliceClasses) {
  // Kinds other than 1 are treated as species, so callers must pass only samples or species.
  const bool samples = itemKind == 1;
  const grapher::CProjectSettings& s = project.GetInfo().settings;
  PieValues pies(project, samples, slices, sliceClasses, samples ? s.samplePiesByPresence : s.speciesPiesByPresence);
  if (!pies.Usable()) return std::nullopt;
  return pies;
}

std::vector<float> PieValues::Of(int item) const {
  std::vector<float> row;
  if (samplesPlotted_) {
    std::string label;
    const int position = table_.GetSampleAvailability().GetPosition(item, true);
    if (position < 0 || !table_.GetSampleValues(position, row, label)) return {};
  } else {
    std::string name;
    if (!table_.GetVariableValues(item, row, name)) return {};
  }
  std::vector<float> values;
  values.reserve(slices_.size());
  // Taken over the whole row, not just the slices, so changing the slice selection does not change
  // what counts as present.
  const double magnitude = grapher::LargestMagnitude(row);  // presence is judged on the item's own scale
  for (int at : slices_) {
    // A position beyond the row gives 0 instead of being skipped, which keeps the result as long
    // as Levels().
    const float v = at < static_cast<int>(row.size()) ? row[at] : 0.0f;
    values.push_back(presences_ ? (v > grapher::SameValueTolerance(magnitude) ? 1.0f : 0.0f) : v);
  }
  return values;
}

}  // namespace graph::plots

/*
 * Works out the slice values and class levels of pie symbols from the project's data table 0.
 * Prepare checks that pies are wanted and possible, then fixes which items of the other kind take
 * part and copies their classification. Slices reads one plotted item's row or column, filters it
 * through that stored set and looks up a level for each value left. The constructor is private, so
 * callers get their first instance from Prepare.
 */
#include "PieSlices.h"

#include "document/ProjectDoc.h"

namespace graph {

using grapher::CAvailability;

PieSlices::PieSlices(const grapher::CProjectDoc& project, bool samplesPlotted)
    : table_(std::make_shared<grapher::CDataTable>(project, 0)), samplesPlotted_(samplesPlotted) {
  const grapher::CProjectSettings& s = project.GetInfo().settings;
  byPresence_ = samplesPlotted ? s.samplePiesByPresence : s.speciesPiesByPresence;
}

std::optional<PieSlices> PieSlices::Prepare(const grapher::CProjectDoc& project, int itemKind, std::string& message) {
  const grapher::CProjectInfo& info = project.GetInfo();
  const grapher::CVarCollection* species = project.GetDataCollection(0);
  if ((itemKind != 0 && itemKind != 1) || !species || species->GetFloatCount() < 1) return std::nullopt;
  const bool samplesPlotted = itemKind == 1;
  if (!(samplesPlotted ? info.settings.samplePies : info.settings.speciesPies)) return std::nullopt;
  const int other = samplesPlotted ? 0 : 1;
  const int current = info.currentClassification[other];
  if (current < 0 || current >= static_cast<int>(info.classifications[other].size())) {
    message = samplesPlotted ? "No species classification active!\r\nCannot plot sample pie symbols!"
                             : "No sample classification active!\r\nCannot plot species pie symbols!";
    return std::nullopt;
  }
  PieSlices pies(project, samplesPlotted);
  // A table with fewer than two samples or two variables gives no pies and leaves the message
  // untouched.
  if (pies.table_->GetSampleCount() < 2 || pies.table_->GetVariableCount() < 2) return std::nullopt;
  CAvailability others = samplesPlotted ? CAvailability(0, species->GetFloatCount(), 1)
                                        : CAvailability(1, project.GetDataSampleMask(0));
  const int n = others.GetLength();
  std::vector<std::uint8_t> kept(static_cast<std::size_t>(n), 1);
  for (int member : info.suppressed[other].GetMembers())
    if (member >= 1 && member <= n) kept[static_cast<std::size_t>(member - 1)] = 0;
  std::vector<std::uint8_t> enforced;
  int length = 0;
  info.enforced[other].GetMask(enforced, length);
  // Padding with 0 or cutting to n gives this mask the length of the masks it is combined with.
  enforced.resize(static_cast<std::size_t>(n), 0);
  // Enforcing overrides suppression but cannot bring in an item that was not available before,
  // hence the last intersection with the old set. With items 1 to 3 of 5 available, 2 suppressed
  // and 2 and 5 enforced, the steps give {1, 3}, {1, 2, 3, 5} and {1, 2, 3}.
  others = others.Intersect(CAvailability(other, kept)).Union(CAvailability(other, enforced)).Intersect(others);
  if (const grapher::CObjectsGroup* group = project.GetChosenGroup(other)) {
    std::vector<std::uint8_t> members(static_cast<std::size_t>(n), 0);
    for (int item : group->GetMembers())
      if (item >= 1 && item <= n) members[static_cast<std::size_t>(item - 1)] = 1;
    // The group is applied after the enforced items, so an enforced item outside the group is left
    // out as well.
    others = others.Intersect(CAvailability(other, members));
  }
  pies.others_ = others;
  pies.classes_.Copy(*info.classifications[other][current]);
  return pies;
}

bool PieSlices::Slices(int item, std::vector<float>& values, std::vector<int>& levels) const {
  std::vector<float> row;
  std::string label;
  // A sample's row holds its species; a species' column its samples among the data file's.
  const CAvailability rowItems = samplesPlotted_ ? CAvailability(0, table_->GetVariableCount(), 1)
                                                 : table_->GetSampleAvailability();
  if (samplesPlotted_) {
    const int position = table_->GetSampleAvailability().GetPosition(item, true);
    if (position < 0 || !table_->GetSampleValues(position, row, label)) return false;
  } else if (!table_->GetVariableValues(item, row, label)) {
    return false;
  }
  CAvailability both;
  values.clear();
  if (!others_.FilterValues(row, rowItems, values, both)) return false;
  std::vector<int> members;
  both.GetIndices(members, false);
  levels.clear();
  // An item beyond the end of the classification gets level 0.
  for (int m : members)
    levels.push_back(m < static_cast<int>(classes_.GetClasses().size()) ? classes_.GetClasses()[static_cast<std::size_t>(m)] : 0);
  // Values are cut at 1e-6, so 12.5 and 0.3 both become 1 and give equal slices.
  if (byPresence_)
    for (float& v : values) v = v >= 1e-6f ? 1.0f : 0.0f;
  return !values.empty() && values.size() == levels.size();
}

}  // namespace graph

#pragma once
// What the pie symbol of one plotted item divides: its values in the species data over the slice
// items of the other kind (a sample's species, a species' samples), each slice with its class.
#include <optional>
#include <vector>

#include "project/imports/DataTable.h"
#include "project/lists/Availability.h"
#include "project/selections/ClassInfo.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph::plots {

class PieValues {
 public:
  // slices: the items of the other kind; sliceClasses: their classes, in item order. With
  // presences a value counts 1 when present and 0 otherwise.
  PieValues(const grapher::DataTableProject& project, bool samplesPlotted, const grapher::CAvailability& slices,
            const grapher::CClassInfo& sliceClasses, bool presences);

  // The pies of a component's items when the project's species data allow them.
  static std::optional<PieValues> Make(const grapher::ProjectDoc& project, int itemKind,
                                       const grapher::CAvailability& slices, const grapher::CClassInfo& sliceClasses);

  // Pies need a table of at least two samples and two species.
  bool Usable() const { return table_.GetSampleCount() >= 2 && table_.GetVariableCount() >= 2; }
  // The slice values of a plotted item (0-based), paired with Levels(); empty for an item the
  // data lack.
  std::vector<float> Of(int item) const;
  const std::vector<int>& Levels() const { return levels_; }
  int LevelCount() const { return levelCount_; }
  const std::vector<std::string>& ClassNames() const { return classNames_; }
  bool SamplesPlotted() const { return samplesPlotted_; }

 private:
  grapher::DataTable table_;
  bool samplesPlotted_;
  bool presences_;
  std::vector<int> slices_;  // the table's rows (species) or columns (samples) of the slices
  std::vector<int> levels_;
  int levelCount_;
  std::vector<std::string> classNames_;
};

}  // namespace graph::plots

#pragma once
// Pie symbols of an XY diagram's items: a sample's pie shows its species by species class, a
// species' pie its samples by sample class, over the other kind's items that are not suppressed
// (or are enforced) and in its current group.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "imports/DataTable.h"
#include "lists/Availability.h"
#include "selections/ClassInfo.h"

namespace grapher {
class CProjectDoc;
}  // namespace grapher

namespace graph {

class PieSlices {
 public:
  // None when pies are not wanted for the item kind, the data do not allow them or the other
  // kind has no current classification (then the message to show is set).
  static std::optional<PieSlices> Prepare(const grapher::CProjectDoc& project, int itemKind, std::string& message);

  // The slice values and class levels of a plotted item (0-based); false when the data lack it.
  bool Slices(int item, std::vector<float>& values, std::vector<int>& levels) const;
  bool SamplesPlotted() const { return samplesPlotted_; }
  int LevelCount() const { return classes_.GetClassCount(); }
  const std::vector<std::string>& ClassNames() const { return classes_.GetClassNames(); }

 private:
  PieSlices(const grapher::CProjectDoc& project, bool samplesPlotted);

  std::shared_ptr<grapher::CDataTable> table_;
  bool samplesPlotted_;
  bool byPresence_;
  grapher::CAvailability others_;  // the other kind's items that take part
  grapher::CClassInfo classes_;    // of all the other kind's items
};

}  // namespace graph

/*
 * Serializes the smoothing settings in a fixed order and rejects an out-of-range segment count.
 */
#include "graph/geometry/FlattenInfo.h"

#include "graph/archive/GraphObject.h"

namespace graph {

void FlattenInfo::Serialize(Archive& ar) {
  ar.Io(enabled);
  ar.Io(tension);
  ar.Io(pointsPerSegment);
  // Checked only on loading; 2 and 1000 themselves pass.
  if (ar.IsLoading() &&
      (pointsPerSegment < kMinPointsPerSegment || pointsPerSegment > kMaxPointsPerSegment))
    throw ArchiveError("points per segment out of range");
}

}  // namespace graph

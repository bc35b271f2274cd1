#include "FlattenInfo.h"

#include "archive/Archive.h"

namespace graph {

void CFlattenInfo::Serialize(CArchive& ar) {
  ar.IoBool(enabled);
  ar.Io(tension);
  ar.Io(pointsPerSegment);
  if (ar.IsLoading() &&
      (pointsPerSegment < kMinPointsPerSegment || pointsPerSegment > kMaxPointsPerSegment))
    throw ArchiveError("points per segment out of range");
}

}  // namespace graph

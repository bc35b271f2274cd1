/*
 * Computes the 1-based start words of both ends of the work array; overlap is left for fits() to
 * find.
 */
#include "core/WorkPartition.h"

#include <algorithm>

namespace engine {

WorkPartition WorkPartition::of(const MaxDimensions& d) {
  WorkPartition p;
  p.i1 = d.idmax + 2;
  p.i2 = p.i1 + d.idmax;
  p.i3 = p.i2 + d.nadat;
  p.i4 = p.i3 + d.nzdat;
  p.i5 = p.i4 + 4 * d.nmax;
  p.workRegionLength = std::max(d.npas4, d.nwork - 4 * d.nmax);
  long long next = kNdat + 1;
  // Subtracting before storing makes each position its vector's first word, so J1's vector ends at
  // word kNdat.
  for (long long& j : p.sampleVectors) j = next -= d.mmax;
  for (long long& j : p.speciesVectors) j = next -= d.nmax;
  p.triangle = next - d.nztri;
  return p;
}

}  // namespace engine

/*
 * Archives through a float copy that is copied back only on loading, so storing leaves the
 * caller's double unrounded.
 */
#include "project/archive/FloatField.h"

#include "datafilewriter/ReadBackText.h"

namespace grapher {

void IoBoundedAsFloat(Archive& ar, double& value, float lo, float hi) {
  float stored = static_cast<float>(value);
  ar.IoBounded(stored, lo, hi);
  if (ar.IsLoading()) value = datafile::typedValue(stored);
}

}  // namespace grapher

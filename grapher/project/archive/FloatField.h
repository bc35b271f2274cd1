#pragma once
// A double kept in a float field of a stored file: stored rounded to single precision, as older
// files have it, and loaded as the decimal it was written from (0.0000025, not 0.00000249999994).
#include "project/archive/Archive.h"

namespace grapher {

// On loading the value must be finite and within [lo, hi].
void IoBoundedAsFloat(Archive& ar, double& value, float lo, float hi);

}  // namespace grapher

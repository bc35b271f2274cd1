#pragma once
// Reading the samples-by-species table of a data file through the reader library.
#include <string>

#include "Tables.h"
#include "graddat_api.h"

namespace distord {

// Throws CalculationStop with the reason; a failure to make the label buffers stops with an
// empty message (the user is not told).
SampleTable readSourceData(const std::string& path, GradDatCEntry reader);

}  // namespace distord

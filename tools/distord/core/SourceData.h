#pragma once
// Reading the samples-by-species table of a data file through the reader library.
#include <string>

#include "distord/core/Tables.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

namespace distord {

// Throws CalculationStop with the reason; a failure to make the label buffers stops with an
// empty message (the user is not told). What the reader passed over in the file (text past the
// last label of a line) is told through the prompt.
SampleTable readSourceData(const std::string& path, GradDatDEntry reader, platform::UserPrompt& prompt);

}  // namespace distord

#pragma once
// Reading the samples-by-species table of a data file through the reader library.
#include <string>

#include "dialogs/WorkProgress.h"
#include "distord/core/Tables.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

namespace distord {

// Throws CalculationStop with the reason; a failure to make the label buffers stops with an
// empty message (the user is not told). What the reader passed over in the file (text past the
// last label of a line) is told through the prompt. The reader goes through the file twice, its
// counts and then its values: the progress is told at the start of each.
SampleTable readSourceData(const std::string& path, GradDatDEntry reader, platform::UserPrompt& prompt,
                           platform::WorkProgress& progress);

// The same without progress, for callers that need none.
inline SampleTable readSourceData(const std::string& path, GradDatDEntry reader, platform::UserPrompt& prompt) {
  platform::WorkProgress none;
  return readSourceData(path, reader, prompt, none);
}

}  // namespace distord

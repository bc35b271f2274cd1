#pragma once
// One press of Calculate: checks the paths, reads the data file (or the distance matrix),
// prepares the data, computes the distances and principal coordinates, writes the output
// file and returns the report. Every failure is told to the user through the prompt and
// leaves no output.
#include <optional>
#include <string>

#include "distord/core/DistordOptions.h"
#include "files/GivenConsent.h"
#include "dialogs/WorkProgress.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

namespace distord {

// Why the output may not be written where the options name it: it is the run's own input, or
// the initialization file (OutputRefusal.h); empty when it may be, perhaps after a question.
std::string outputRefusal(const DistordOptions& options);

// The report text after success; nothing after a failure, when the user declined or when the
// progress was cancelled (told by `progress.cancelled()`; no file is written then). An output
// name the user has just agreed to in the save dialog is not asked about again while it stands
// as it did. The progress is told every stage, from the thread the calculation runs on.
std::optional<std::string> calculate(const DistordOptions& options, GradDatDEntry reader,
                                     platform::UserPrompt& prompt, const platform::GivenConsent& outputConsent,
                                     platform::WorkProgress& progress);

inline std::optional<std::string> calculate(const DistordOptions& options, GradDatDEntry reader,
                                            platform::UserPrompt& prompt, const platform::GivenConsent& outputConsent = {}) {
  platform::WorkProgress none;
  return calculate(options, reader, prompt, outputConsent, none);
}

}  // namespace distord

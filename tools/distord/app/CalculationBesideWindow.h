#pragma once
// One calculation run on a worker thread beside the window, which keeps painting: a progress
// box shows its stage and share done and cancels it (Cancel, Escape or closing it; no file is
// written then); the calculation's messages and questions are shown by the window's thread, with
// no progress box while they are open.
#include <optional>
#include <string>

#include "distord/core/DistordOptions.h"
#include "files/GivenConsent.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

class QWidget;

namespace distord {

// The report after success, as `calculate` gives it.
std::optional<std::string> calculateBesideWindow(QWidget* window, const DistordOptions& options, GradDatDEntry reader,
                                                 platform::UserPrompt& prompt, const platform::GivenConsent& outputConsent);

}  // namespace distord

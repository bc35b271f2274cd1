#pragma once
// One calculation run beside the window (platform::WorkSession): the window keeps painting but
// takes no input until the calculation ends, a progress box shows its stage and share done and
// cancels it (Cancel, Escape or closing it; no file is written then), and the calculation's
// messages and questions are shown by the window's thread, with no progress box while they are
// open.
#include <optional>
#include <string>

#include "distord/core/DistordOptions.h"
#include "files/GivenConsent.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

class QWidget;

namespace distord {

// The report after success, as `calculate` gives it. The calculation runs on its own copies of
// the options and the consent, whatever the dialog's model holds meanwhile.
std::optional<std::string> calculateBesideWindow(QWidget* window, DistordOptions options, GradDatDEntry reader,
                                                 platform::UserPrompt& prompt, platform::GivenConsent outputConsent);

}  // namespace distord

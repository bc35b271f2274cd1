#pragma once
// Writes a help page record as the page's HTML, each text escaped once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/helppages/HelpPage.h"

namespace gradplot::helppages {

// The file of a dialog's page in the help folder: dialog-NNN.html.
std::string PageFileName(int number);

// Text as HTML shows it: &, <, > and quotes escaped.
std::string HtmlText(std::string_view text);

// A control's text as the user reads it: "&&" is one "&", a lone "&" marks the mnemonic and goes.
std::string WithoutMnemonic(std::string_view text);

// The role of a stand-alone push button by its text (mnemonic removed), for the buttons that
// close the window or copy it; none for a button that is one of the controls.
std::optional<ButtonRole> RoleOfButtonText(std::string_view text);

// What a button of this role does, for a button without a tip of its own.
std::string StandardButtonTip(ButtonRole role);

// The sentence that says how the window is left, from the buttons it has (HTML).
std::string ClosingSentence(const std::vector<HelpButton>& buttons);

// The whole page, one block a line.
std::string WritePage(const HelpPage& page);

}  // namespace gradplot::helppages

/*
 * Cuts replacement text to the length wholeLettersWithin gives for the limit, then stores it.
 */
#include "project/prompts/EditTextDlg.h"

#include "text/TextCuts.h"

namespace grapher {

void EditTextDlg::SetText(std::string text) {
  text.resize(platform::wholeLettersWithin(text, kMostCharacters));
  text_ = std::move(text);
}

}  // namespace grapher

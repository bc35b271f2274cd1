#include "project/prompts/EditTextDlg.h"

#include "format/CharacterBoundary.h"

namespace grapher {

void EditTextDlg::SetText(std::string text) {
  text.resize(fmtio::wholeCharacters(text, kMostCharacters));
  text_ = std::move(text);
}

}  // namespace grapher

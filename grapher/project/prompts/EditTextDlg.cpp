#include "project/prompts/EditTextDlg.h"

namespace grapher {

void EditTextDlg::SetText(std::string text) {
  if (text.size() > kMostCharacters) text.resize(kMostCharacters);
  text_ = std::move(text);
}

}  // namespace grapher

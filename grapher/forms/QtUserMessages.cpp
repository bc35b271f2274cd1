#include "QtUserMessages.h"

#include <QApplication>

#include "MessageBoxPrompt.h"

namespace gradplot {
namespace {

platform::MessageIcon iconOf(grapher::UserMessages::Icon icon) {
  switch (icon) {
    case grapher::UserMessages::Icon::Information: return platform::MessageIcon::Information;
    case grapher::UserMessages::Icon::Question: return platform::MessageIcon::Question;
    case grapher::UserMessages::Icon::Exclamation: break;
  }
  return platform::MessageIcon::Warning;
}

// The caption is read at each box: the program may name itself after this object is made.
platform::MessageBoxPrompt promptOver(QWidget* parent) {
  return platform::MessageBoxPrompt(parent, QApplication::applicationDisplayName());
}

}  // namespace

void QtUserMessages::Show(const std::string& text, Icon icon, int) { promptOver(parent_).tell(text, iconOf(icon)); }

bool QtUserMessages::AskYesNo(const std::string& text, int) {
  return promptOver(parent_).askYesNo(text, platform::MessageIcon::Question);
}

}  // namespace gradplot

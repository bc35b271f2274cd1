#pragma once
// A dialog's help page as a record: what the dialog is for (written by hand), the controls it
// really has and what each does, the other pages of its sheet and its buttons. The names of
// controls, sections and buttons are their own texts, mnemonics included; the writer shows them
// as the user reads them. Titles are plain text.
#include <string>
#include <vector>

namespace gradplot::helppages {

struct HelpControl {
  std::string name;  // may be empty: a control known only by its tip
  std::string tip;   // what it does; may be empty
};

// The controls of a group box, or (an empty heading) those outside any.
struct HelpSection {
  std::string heading;
  std::vector<HelpControl> controls;
};

// Another page of the same sheet, by its dialog number.
struct HelpLink {
  int number = 0;
  std::string title;
};

// What a dialog's button does to the window, which decides how the page says the window is left.
// Skip leaves out what the window shows (a fitted model) and goes on.
enum class ButtonRole { kAccept, kReject, kSkip, kClose, kYes, kNo, kApply, kCopy, kOther };

struct HelpButton {
  std::string name;
  std::string tip;
  ButtonRole role = ButtonRole::kOther;
};

struct HelpPage {
  int number = 0;
  std::string title;
  std::string purpose;
  std::vector<HelpSection> sections;
  std::vector<HelpLink> links;
  std::vector<HelpButton> buttons;
};

}  // namespace gradplot::helppages

#pragma once
// The application's message boxes: modal, captioned "Gradix for Windows", with a Help
// button that opens the given help context when it is not 0.
#include <string>
#include <string_view>

namespace gradwin {

// Style flags of a box: its buttons and its icon, added together.
enum BoxStyle : unsigned {
  kBoxOk = 0,
  kBoxOkCancel = 1,
  kBoxYesNoCancel = 3,
  kBoxYesNo = 4,
  kBoxQuestion = 32,
  kBoxExclamation = 48,
  kBoxInformation = 64,
  // No, the second button, is the default: for a question whose Yes writes outside the
  // project or replaces a file of another kind, a single Return must not say Yes.
  kBoxDefaultNo = 256,
};

// The button that closed a box; 0 when there was no main window to show it over.
enum BoxButton : int {
  kButtonNone = 0,
  kButtonOk = 1,
  kButtonCancel = 2,
  kButtonYes = 6,
  kButtonNo = 7,
};

inline constexpr const char* kAppCaption = "Gradix for Windows";

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // A box with the text as given.
  virtual int show(const std::string& text, unsigned style, int helpContext) = 0;

  // A box whose first line is the message number in hexadecimal: "[%lx]\r\n%s".
  int showNumbered(std::string_view text, unsigned style, long number, int helpContext);
};

// The text of a numbered box.
std::string numberedText(std::string_view text, long number);

}  // namespace gradwin

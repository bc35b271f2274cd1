#pragma once
// The lines of a CON file as the front-end writes them: answer first, then " = " and a
// comment. Numbers are written in the C locale whatever the user's locale.
#include <string>
#include <string_view>

namespace gradwin {

class ConLines {
 public:
  // Text written as it stands ("\n" ends a line).
  ConLines& operator<<(std::string_view text);
  ConLines& operator<<(int value);

  // A real in as few digits as read it back ("0", "2.5", "0.333333333").
  static std::string shortest(double value);
  // A path left-justified in 260 columns.
  static std::string path(std::string_view value);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace gradwin

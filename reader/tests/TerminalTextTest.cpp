// Text from files, as a terminal is given it.
#include <gtest/gtest.h>

#include <string>

#include "TerminalText.h"

namespace {

TEST(TerminalText, ControlCharactersAreShownEscapedAndLettersPass) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"\x1b]0;TITLE\x07\x1b[31mRED\x1b[0m valley", "\\x1b]0;TITLE\\x07\\x1b[31mRED\\x1b[0m valley"},
      {"a\rb\x7f", "a\\x0db\\x7f"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"tab\tand\nline", "tab\tand\nline"},
      {"Stra\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x8c\xbf", "Stra\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x8c\xbf"},  // UTF-8
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // CSI as UTF-8
      {"\x9b" "31m caf\xe9", "\\x9b31m caf\xe9"},  // CSI as one byte; a Latin-1 letter
      {"\xc3", "\xc3"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmtio::terminalSafe(c.text), c.shown) << c.shown;
}

}  // namespace

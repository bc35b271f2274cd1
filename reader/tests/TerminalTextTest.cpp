// Text from files, as a terminal is given it.
#include <gtest/gtest.h>

#include <string>

#include "format/TerminalText.h"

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
      // Over-long and out-of-range sequences are no UTF-8: their bytes are shown one by one.
      {"\xe0\x82\x9b" "31m", "\xe0\\x82\\x9b31m"},  // CSI spelt in three bytes
      {"\xf0\x80\x82\x9b", "\xf0\\x80\\x82\\x9b"},  // and in four
      {"\xed\xa0\x80", "\xed\xa0\\x80"},              // a surrogate
      {"\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      // The first and last sequences of each range pass.
      {"\xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf",
       "\xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmtio::terminalSafe(c.text), c.shown) << c.shown;
}

// A name put into a line cannot end it: a link named so would forge a line of the program's own.
TEST(TerminalText, ANameShowsItsLineEndsEscaped) {
  EXPECT_EQ(fmtio::terminalSafeName("none\n\n Run complete: every file written\x1b[2J\tx"),
            "none\\x0a\\x0a Run complete: every file written\\x1b[2J\tx");
}

}  // namespace

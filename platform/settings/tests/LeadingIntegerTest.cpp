// Whole numbers read from settings as the run-time's atoi reads them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "settings/LeadingInteger.h"

// Reading stops at the first character that is no digit, so "  16px" gives 16, while "- 7" gives 0
// because a blank parts the sign from its digit. Text with no leading number gives 0.
TEST(LeadingInteger, ReadsBlanksSignAndDigitsAndClampsToInt) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"16", 16},     {"  16px", 16}, {"\t\n\v\f\r 5", 5}, {"+3", 3},
      {"-7", -7},     {"- 7", 0},     {"abc", 0},          {"", 0},
      {"2147483647", INT_MAX},        {"99999999999999", INT_MAX},
      {"-2147483648", INT_MIN},       {"-99999999999999", INT_MIN},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(platform::leadingInteger(text), expected) << '"' << text << '"';
}

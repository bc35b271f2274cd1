// Items named in a sentence, the rest past a limit counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/ListedItems.h"

namespace {

// Each item's text is its own position, so an expected sentence shows which items were named. A
// count of 0 gives an empty list.
std::vector<std::string> numbers(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back(std::to_string(i));
  return items;
}

TEST(ListedItems, AllUpToTheLimitThenTheRestCounted) {
  // The count told is what remains past the limit: 7 items at limit 5 leave 2. `more` follows the
  // word "more" directly, hence the blank in " lines".
  const struct {
    int count;
    std::size_t limit;
    std::string more, listed;
  } cases[] = {
      {0, 5, "", ""},
      {1, 5, "", "1"},
      {2, 5, "", "1 and 2"},
      {5, 5, " lines", "1, 2, 3, 4 and 5"},
      {7, 5, " lines", "1, 2, 3, 4, 5 and 2 more lines"},
      {10, 10, "", "1, 2, 3, 4, 5, 6, 7, 8, 9 and 10"},
      {11, 10, "", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 1 more"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmtio::listed(numbers(c.count), c.limit, c.more), c.listed) << c.count;
}

}  // namespace

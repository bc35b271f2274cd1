#include <gtest/gtest.h>

#include "log/LogSearch.h"

namespace gradwin {
namespace {

TEST(LogSearchTest, FindsFromAPositionWithOrWithoutCase) {
  const std::string text = "Axis 1 axis 2 AXIS 3";
  EXPECT_EQ(findNext(text, {"axis", false}, 0), 0u);
  EXPECT_EQ(findNext(text, {"axis", false}, 1), 7u);
  EXPECT_EQ(findNext(text, {"axis", true}, 0), 7u);
  EXPECT_EQ(findNext(text, {"axis", true}, 8), std::nullopt);
  EXPECT_EQ(findNext(text, {"", false}, 0), std::nullopt);
}

TEST(LogSearchTest, ReplaceAllDoesNotRescanItsOwnReplacement) {
  std::string text = "aa-a";
  EXPECT_EQ(replaceAll(text, {"a", true}, "aa"), 3u);
  EXPECT_EQ(text, "aaaa-aa");
}

}  // namespace
}  // namespace gradwin

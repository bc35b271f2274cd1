/*
 * Checks that a hand-over message survives encoding and decoding, and that the decoder tells a
 * message still incomplete from one that can never become valid.
 */
#include <gtest/gtest.h>

#include "instance/HandOverMessage.h"

namespace platform {
namespace {

TEST(HandOverMessageTest, DecodesOnlyCompleteAndBoundedMessages) {
  const std::string message = encodeHandOver(31671, "/data/valley.con");
  bool bad = false;
  for (std::size_t cut = 0; cut < message.size(); ++cut) {
    EXPECT_FALSE(decodeHandOver(std::string_view(message).substr(0, cut), bad));
    EXPECT_FALSE(bad);
  }
  const auto decoded = decodeHandOver(message, bad);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->code, 31671u);
  EXPECT_EQ(decoded->path, "/data/valley.con");

  // Eight bytes cannot hold the path, so an overlong one is turned down before it has arrived.
  EXPECT_FALSE(decodeHandOver(encodeHandOver(1, std::string(kLongestHandedPath + 1, 'x')).substr(0, 8), bad));
  EXPECT_TRUE(bad);
  EXPECT_FALSE(decodeHandOver(message + "extra", bad));
  EXPECT_TRUE(bad);
  // The length 3 keeps the zero byte inside the path; without it the string would end at "a".
  EXPECT_FALSE(decodeHandOver(encodeHandOver(31671, std::string("a\0b", 3)), bad));
  EXPECT_TRUE(bad);
}

}  // namespace
}  // namespace platform

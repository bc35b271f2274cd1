#include <gtest/gtest.h>

#include "app/CascadeLayout.h"

namespace gradplot {
namespace {

TEST(CascadeLayout, WindowsKeepAUsableSizeAndStepDownTheDiagonal) {
  // Three windows in 900 x 600 with 20-pixel steps: the room beside the cascade.
  EXPECT_EQ(cascadeLayout(3, 900, 600, 20),
            (std::vector<WindowBox>{{0, 0, 860, 560}, {20, 20, 860, 560}, {40, 40, 860, 560}}));
  // Twenty windows: never below two thirds of the workspace, starting again at the top left.
  const std::vector<WindowBox> many = cascadeLayout(20, 900, 600, 20);
  ASSERT_EQ(many.size(), 20u);
  for (const WindowBox& box : many) {
    EXPECT_EQ(box.width, 600);
    EXPECT_EQ(box.height, 400);
    EXPECT_LE(box.x + box.width, 900);
    EXPECT_LE(box.y + box.height, 600);
  }
  EXPECT_EQ(many[10].y, 200);
  EXPECT_EQ(many[11].y, 0);
  EXPECT_TRUE(cascadeLayout(0, 900, 600, 20).empty());
  EXPECT_TRUE(cascadeLayout(2, 0, 600, 20).empty());
  EXPECT_EQ(cascadeLayout(1, 900, 600, 0), (std::vector<WindowBox>{{0, 0, 900, 600}}));
}

}  // namespace
}  // namespace gradplot

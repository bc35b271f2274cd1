/*
 * Checks three parts of the zoom code: the zoom box's item texts, the mapping between a zoom and
 * an item in both directions, and the state behind the zoom dialog. Nearly every case uses a page
 * width fit of 83 % and a whole page fit of 61 %, so a fit cannot be mistaken for a fixed
 * percentage.
 */
#include <gtest/gtest.h>

#include "app/ZoomBox.h"
#include "app/ZoomChoice.h"

namespace {

TEST(GradPlotZoomBox, ItemsSetTheirZoomAndShowTheView) {
  const char* texts[] = {"100%", "25 %", "50 %", "75 %", "150%", "300%", "Whole page", "Page width"};
  for (std::size_t i = 0; i < gradplot::kZoomBoxItems.size(); ++i) EXPECT_EQ(gradplot::kZoomBoxItems[i].text, texts[i]);

  // The view fits its page width at 83 % and the whole page at 61 %.
  struct Case {
    double zoom;
    int item;
  };
  // An item of -1 means that no item matches, as for 1.2 and 2.5. The match is not exact: 0.255
  // still finds item 1, "25 %".
  const Case cases[] = {{1.5, 4}, {1.2, -1}, {1.0, 0}, {0.61, 6}, {0.83, 7}, {0.255, 1}, {3.0, 5}, {2.5, -1}};
  for (const Case& c : cases) EXPECT_EQ(gradplot::itemOfZoom(c.zoom, 83, 61), c.item) << c.zoom;
  // A fit that happens to be 100 % shows as "100%".
  EXPECT_EQ(gradplot::itemOfZoom(1.0, 100, 100), 0);

  EXPECT_DOUBLE_EQ(gradplot::zoomOfItem(4, 83, 61).factor, 1.5);
  EXPECT_EQ(gradplot::zoomOfItem(4, 83, 61).mode, gradplot::ZoomMode::Percent);
  EXPECT_DOUBLE_EQ(gradplot::zoomOfItem(6, 83, 61).factor, 0.61);
  EXPECT_EQ(gradplot::zoomOfItem(6, 83, 61).mode, gradplot::ZoomMode::WholePage);
  EXPECT_DOUBLE_EQ(gradplot::zoomOfItem(7, 83, 61).factor, 0.83);
  EXPECT_EQ(gradplot::zoomOfItem(7, 83, 61).mode, gradplot::ZoomMode::PageWidth);
}

TEST(GradPlotZoomDialog, OpensOnTheViewsZoom) {
  struct Case {
    double zoom;
    int button;
    int percent;
  };
  // The percentage stays within 1 to 500: 7.0 opens as 500 and 0.001 as 1.
  const Case cases[] = {{1.234, -1, 123}, {7.0, -1, 500}, {0.001, -1, 1}, {1.5, 1, 150},
                        {0.61, 6, 61},    {0.83, 7, 83},   {3.0, 0, 300}, {0.25, 5, 25}};
  for (const Case& c : cases) {
    const gradplot::ZoomChoice choice(c.zoom, 83, 61);
    EXPECT_EQ(choice.button(), c.button) << c.zoom;
    EXPECT_EQ(choice.percent(), c.percent) << c.zoom;
  }
}

TEST(GradPlotZoomDialog, ButtonsAndTypingFollowEachOther) {
  gradplot::ZoomChoice choice(1.0, 83, 61);
  choice.chooseButton(6);
  EXPECT_EQ(choice.percent(), 61);
  // 80 is neither a button's percentage nor a fit, so the chosen button is cleared.
  choice.typePercent("80");
  EXPECT_EQ(choice.button(), -1);
  EXPECT_DOUBLE_EQ(*choice.factor(), 0.8);
}

}  // namespace

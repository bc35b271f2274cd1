/*
 * Checks the arithmetic that divides a log into printed pages and the state behind the preview's
 * buttons. The page tests feed made-up metrics to layoutLogPages and compare line counts, page
 * counts and positions. The preview tests step a PreviewPages through its moves and check the page
 * sizes.
 */
#include <gtest/gtest.h>

#include "log/LogPagination.h"
#include "log/PreviewPages.h"

namespace gradwin {
namespace {

// A4 at 300 dots per inch with 72-point margins, in points.
PageMetrics a4(int lineHeight) {
  PageMetrics m;
  m.pageWidth = 2480;
  m.pageHeight = 3508;
  m.paperWidth = 595.0;
  m.paperHeight = 842.0;
  m.marginLeft = m.marginTop = m.marginRight = m.marginBottom = 72.0;
  m.lineHeight = lineHeight;
  return m;
}

TEST(LogPaginationTest, LinesPerPageFromTheUsableHeightLessHeaderAndFooter) {
  const PageLayout layout = layoutLogPages(a4(50), 1);
  // (1 - 144/842) * 3508 = 2908.05..., / 50 = 58.16 -> 58, less 6.
  EXPECT_EQ(layout.linesPerPage, 52);
  // The margins are scaled to device units and each edge is rounded down: 72 / 842 * 3508 = 299.97
  // gives 299, and 3508 - 299.97 = 3208.03 gives 3208.
  EXPECT_EQ(layout.frame.left, 300);
  EXPECT_EQ(layout.frame.top, 299);
  EXPECT_EQ(layout.frame.right, 2179);
  EXPECT_EQ(layout.frame.bottom, 3208);
}

TEST(LogPaginationTest, PageCountsAtTheBoundaries) {
  const int L = layoutLogPages(a4(50), 1).linesPerPage;
  EXPECT_EQ(layoutLogPages(a4(50), L).pageCount, 1);
  // One line more than a page holds opens a second page with that line alone.
  const PageLayout two = layoutLogPages(a4(50), L + 1);
  EXPECT_EQ(two.pageCount, 2);
  const PageLines second = linesOfPage(two, 2, L + 1);
  EXPECT_EQ(second.end - second.first, 1);
  EXPECT_EQ(layoutLogPages(a4(50), 1).pageCount, 1);  // an empty log is one empty line
  // A page past the last gets an empty range.
  EXPECT_EQ(linesOfPage(two, 3, L + 1).end, 0);
  EXPECT_EQ(logFooterText(1, 1), "Page 1 of 1");
}

TEST(LogPaginationTest, APageHoldsAtLeastOneLine) {
  // Not one line of 3000 fits into 2908, and the result is raised to 1.
  EXPECT_EQ(layoutLogPages(a4(3000), 10).linesPerPage, 1);
  EXPECT_EQ(layoutLogPages(a4(3000), 10).pageCount, 10);
  PageMetrics noRoom = a4(50);
  // Margins of 1000 points exceed the paper's 842, so no usable height is left.
  noRoom.marginTop = noRoom.marginBottom = 500.0;
  EXPECT_EQ(layoutLogPages(noRoom, 3).linesPerPage, 1);
  // A line height of 0 counts as 1: 2908 - 6 = 2902.
  EXPECT_EQ(layoutLogPages(a4(0), 3).linesPerPage, 2902);
}

TEST(LogPaginationTest, TextPositionsInsideTheFrame) {
  EXPECT_EQ(headerTop(100, 10), 110);
  // The first body line stands two lines below the header; five of them end at 170, and the footer
  // follows after an empty line.
  EXPECT_EQ(bodyLineTop(100, 10, 0), 130);
  EXPECT_EQ(footerTop(100, 10, 5), 190);
}

TEST(PreviewPagesTest, TwoPagesOnTheLastPageShowTheLastPair) {
  PreviewPages pages(5, true);
  EXPECT_EQ(pages.pageText(), "Page 1");
  EXPECT_FALSE(pages.canGoBack());
  // Ten steps on five pages stop at the last page.
  for (int i = 0; i < 10; ++i) pages.on();
  EXPECT_EQ(pages.first(), 5);
  pages.showTwo();
  EXPECT_EQ(pages.first(), 4);
  EXPECT_EQ(pages.last(), 5);
  EXPECT_EQ(pages.pageText(), "Page 4 - 5");
  EXPECT_FALSE(pages.canGoOn());
  // The pair moves by one page, not by two.
  pages.back();
  EXPECT_EQ(pages.pageText(), "Page 3 - 4");
  pages.showOne();
  EXPECT_EQ(pages.pageText(), "Page 3");
}

TEST(PreviewPagesTest, OnePageLogAndLandscapePages) {
  PreviewPages single(1, true);
  single.showTwo();
  EXPECT_EQ(single.first(), 1);
  // No earlier page can fill the pair, so it runs past the only page, and going on stays disabled.
  EXPECT_EQ(single.last(), 2);
  EXPECT_FALSE(single.canGoOn());
  PreviewPages landscape(3, false);
  EXPECT_FALSE(landscape.canShowTwo());
  landscape.showTwo();
  EXPECT_FALSE(landscape.twoPages());
}

TEST(PreviewPagesTest, PageSizeFollowsTheBoundingSide) {
  const PreviewSize tall = previewPageSize(1000, 600, 2480, 3508);
  EXPECT_EQ(tall.height, 570);
  EXPECT_EQ(tall.width, 570 * 2480 / 3508);
  // Here the width bounds the page: 300 * 95 / 100 = 285.
  const PreviewSize narrow = previewPageSize(300, 1000, 2480, 3508);
  EXPECT_EQ(narrow.width, 285);
  // A client a little taller than wide holds a whole portrait page.
  const PreviewSize squarish = previewPageSize(800, 870, 2480, 3508);
  EXPECT_LE(squarish.height, 870);
  // 870 * 95 / 100 = 826.5, rounded down.
  EXPECT_EQ(squarish.height, 826);
}

}  // namespace
}  // namespace gradwin

/*
 * Checks the view logic that needs no window: the texts for the item under the cursor, the
 * requests that ask the project to rebuild a graph, the zoom rules, the status-bar texts and the
 * selection. The replot and selection tests take their document and parts from the shared editor
 * fixture. Replot requests are read back from the global StubShell, so those tests clear its list
 * when done. The zoom tests pass window and page sizes as plain numbers.
 */
#include <gtest/gtest.h>

#include "app/views/GraphItem.h"
#include "app/views/GraphReplot.h"
#include "app/views/StatusPanes.h"
#include "app/views/tests/EditorFixture.h"
#include "app/views/ViewZoom.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "project/variables/VarFloat.h"

namespace gradplot {
namespace {

// The pane shows more than the menu: a sample's label as well as its number, and a variable's
// count of values. An item left at its defaults gives empty texts in both.
TEST(GraphItemTest, PaneAndMenuTextsOfSamplesAndVariables) {
  GraphItem sample;
  sample.kind = GraphItem::Kind::kSample;
  sample.sampleNumber = 7;
  sample.sampleLabel = "Q7";
  const grapher::CVarFloat moisture("Moisture", 20);
  GraphItem variable;
  variable.kind = GraphItem::Kind::kVariable;
  // The item only points to the variable, so moisture has to outlive it.
  variable.variable = &moisture;
  variable.kindName = "env.variable";
  const struct {
    GraphItem item;
    const char* pane;
    const char* menu;
  } cases[] = {
      {sample, "Sample 'Q7' (7)", "Summary of sample [7]"},
      {variable, "env.variable 'Moisture' (20 values)", "Summary of env.variable 'Moisture'"},
      {GraphItem(), "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ItemPaneText(c.item), c.pane);
    EXPECT_EQ(SummaryMenuText(c.item), c.menu);
  }
}

using ReplotTest = testing::EditorTest;

TEST_F(ReplotTest, TheFirstDiagramsRequestGoesToTheProjectWithTheChosenRange) {
  // Without the project the graph is not rebuilt from here.
  EXPECT_FALSE(CanReplot(doc));
  EXPECT_FALSE(CanPlotResiduals(doc));
  EXPECT_TRUE(CanDescribeContents(doc));
  graph::PlotRequest& own = doc.GetFirstDiagram()->Request();
  // The mask and the limit are marker values that show whether the posted request was taken from
  // the diagram.
  own.itemMask = 0xC;
  own.horizontalFrom = -3;
  graph::StubShell().projectRequests.clear();
  RequestAxesRange(doc, true, -2, 2, -1.5f, 1.5f);
  RequestRecreate(doc);
  const auto& posted = graph::StubShell().projectRequests;
  // Entry 0 comes from the range request with param 0, entry 1 from the recreate request with
  // param 1.
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].graph, &doc);
  EXPECT_EQ(posted[0].request, graph::kRecreateGraph);
  EXPECT_EQ(posted[0].param, 0);
  EXPECT_EQ(posted[1].param, 1);
  // Recreating takes the diagram's own request, range and all.
  const graph::PlotRequest& current = posted[1].plot;
  EXPECT_EQ(current.itemMask, 0xCu);
  // The range of -2 to 2 went only into the request posted first. The diagram's own request still
  // has no fixed range and starts at -3.
  EXPECT_FALSE(current.fixedAxesRange);
  EXPECT_FLOAT_EQ(current.horizontalFrom, -3);
  graph::StubShell().projectRequests.clear();
}

TEST_F(ReplotTest, AFixedRangeIsStoredAndTheAutomaticOneKeepsTheLimits) {
  doc.GetFirstDiagram()->Request().horizontalFrom = -3;
  // A reference to the shell's live list, so it also shows requests posted later. The list is not
  // emptied first, hence the use of back().
  const auto& posted = graph::StubShell().projectRequests;
  RequestAxesRange(doc, true, -2, 2, -1.5f, 1.5f);
  ASSERT_FALSE(posted.empty());
  // Copied, because the next request grows the list and could move its entries, leaving a
  // reference dangling.
  const graph::PlotRequest fixed = posted.back().plot;
  EXPECT_TRUE(fixed.fixedAxesRange);
  EXPECT_FLOAT_EQ(fixed.horizontalFrom, -2);
  EXPECT_FLOAT_EQ(fixed.verticalTo, 1.5f);
  RequestAxesRange(doc, false, -2, 2, -1.5f, 1.5f);
  const graph::PlotRequest& automatic = posted.back().plot;
  EXPECT_FALSE(automatic.fixedAxesRange);
  // The -2 passed with the automatic range is ignored, and the diagram's own limit of -3 is sent.
  EXPECT_FLOAT_EQ(automatic.horizontalFrom, -3);
  graph::StubShell().projectRequests.clear();
}

TEST(ViewZoomTest, ANewViewShowsTheWholePageAndFollowsResizesUntilAZoomIsChosen) {
  ViewZoom zoom;
  EXPECT_EQ(zoom.Mode(), kZoomExplicit);
  EXPECT_FLOAT_EQ(zoom.Factor(), 0.5f);
  // A 794 x 1123 pixel page in a 400 x 300 window: width fits at 50 %, the whole page at 27 %.
  const FitZooms small = CalcFitZooms({400, 300}, {794, 1123});
  EXPECT_EQ(small.pageWidthPercent, 50);
  EXPECT_EQ(small.wholePagePercent, 27);
  zoom.OnInitialUpdate(small);
  EXPECT_EQ(zoom.Mode(), kZoomWholePage);
  EXPECT_FLOAT_EQ(zoom.Factor(), 0.27f);
  // Whole-page mode follows the window: 600 / 1123 gives 53 %. The result is true because the
  // factor changed.
  EXPECT_TRUE(zoom.OnResize(CalcFitZooms({800, 600}, {794, 1123})));
  EXPECT_FLOAT_EQ(zoom.Factor(), 0.53f);
  zoom.Choose(1.5f, CalcFitZooms({800, 600}, {794, 1123}));
  EXPECT_EQ(zoom.Mode(), kZoomExplicit);
  // An explicit zoom ignores the new size, so the result is false and the factor stays at 1.5.
  EXPECT_FALSE(zoom.OnResize(CalcFitZooms({300, 200}, {794, 1123})));
  EXPECT_FLOAT_EQ(zoom.Factor(), 1.5f);
  // An empty page fits nothing and leaves the zoom as it was.
  ViewZoom empty;
  empty.OnInitialUpdate(CalcFitZooms({400, 300}, {0, 0}));
  EXPECT_EQ(empty.Mode(), kZoomExplicit);
}

TEST(ViewZoomTest, AChosenZoomNearAFitTakesThatFitWithTheWholePageFirst) {
  struct Case {
    float zoom;
    FitZooms fits;
    int mode;
  };
  // The tolerance is measured against the percentages as fractions: 0.275 is 0.005 from 27 % and
  // snaps to it, while 0.515 is 0.015 from 50 % and stays explicit.
  const Case cases[] = {
      {0.505f, {50, 27}, kZoomPageWidth},   // within 0.01 of the page width
      {0.515f, {50, 27}, kZoomExplicit},    // beyond it
      {0.275f, {50, 27}, kZoomWholePage},
      {0.50f, {50, 50}, kZoomWholePage},    // both fit: whole page wins
      {0.495f, {50, 49}, kZoomWholePage},   // both within 0.01: whole page wins
  };
  for (const Case& c : cases) EXPECT_EQ(ModeOfChosenZoom(c.zoom, c.fits), c.mode) << c.zoom;
  ViewZoom zoom;
  // 0.505 snaps to the page width, so the view follows resizes again and takes 60 %, not the whole
  // page's 30 %.
  zoom.Choose(0.505f, {50, 27});
  EXPECT_TRUE(zoom.OnResize({60, 30}));
  EXPECT_FLOAT_EQ(zoom.Factor(), 0.6f);
}

TEST(StatusPanesTest, CoordinatesAndToolNames) {
  EXPECT_EQ(CoordinateText(0.25, -0.5), "[ 0.250,-0.500]");
  // Values beyond the range do not appear as they are: -2.5 and 3.0 come out as 0.000 and 1.000.
  // The limits -2 and 2 themselves are still shown.
  EXPECT_EQ(CoordinateText(-2.5, 3.0), "[ 0.000, 1.000]");
  EXPECT_EQ(CoordinateText(-2.0, 2.0), "[-2.000, 2.000]");
  EXPECT_STREQ(ToolName(kToolSelect), "SELECT");
  EXPECT_STREQ(ToolName(kToolOutline), "SELECT");
  EXPECT_STREQ(ToolName(kToolLabel), "LABEL");
  EXPECT_STREQ(ToolName(kToolArrow), "ARROW");
  EXPECT_STREQ(ToolName(kToolLine), "LINE");
  // 9 is not the label, arrow or line tool, and such a code reads SELECT.
  EXPECT_STREQ(ToolName(9), "SELECT");
}

using SelectionTest = testing::EditorTest;

TEST_F(SelectionTest, ToggleAndDroppingWhatTheDocumentNoLongerHolds) {
  ViewSelection selection;
  selection.SelectOnly(symbol);
  selection.Toggle(label);
  // Toggling removes what is selected and adds what is not: symbol and label become label alone,
  // and the next toggle puts symbol back after it.
  selection.Toggle(symbol);
  ASSERT_EQ(selection.Count(), 1);
  EXPECT_EQ(selection.Objects().front(), label);
  selection.Toggle(symbol);
  EXPECT_FALSE(selection.DropRemoved(doc));
  // Takes over the label before it leaves the diagram, so the object still exists while
  // DropRemoved runs and is deleted at the end of the test.
  std::unique_ptr<graph::CDiagrPart> removed(label);
  ASSERT_TRUE(doc.GetFirstDiagram()->Root()->Remove(label));
  EXPECT_TRUE(selection.DropRemoved(doc));
  ASSERT_EQ(selection.Count(), 1);
  EXPECT_EQ(selection.Objects().front(), symbol);
}

}  // namespace
}  // namespace gradplot

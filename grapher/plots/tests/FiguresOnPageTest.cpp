/*
 * Plots the bundled example's CCA in several diagram kinds and checks that each figure stays
 * inside its page wherever it is drawn. The fixture makes a project from a copy of the run and
 * registers it with the shared stub shell; its helpers turn an item mask or a request filler into
 * an open graph on an A4 page. One check then draws that graph on recording contexts, as a page
 * and as a picture, and reads the bounding box out of the Illustrator text. The legend test also
 * measures how much of the page width is left to the plot frame.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "draw/RecordingContext.h"
#include "draw/TextMeasurer.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/IllustratorFile.h"
#include "graph/objects/GrLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "plots/render/XYRequests.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/document/ProjectSettings.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"

namespace graph::plots {

namespace {

namespace fs = std::filesystem;

// Each mask has its own two bits, so kinds combine with OR: species, samples and environment
// together give 0x3F.
constexpr std::uint32_t kSpeciesItems = 0x3, kSampleItems = 0xC, kEnvItems = 0x30, kEnvBiplotItems = 0xC00;

// An A4 page as a printer gives it: 5 mm unprintable on each side.
constexpr draw::PageSetup kA4{2100, 2970, 2000, 2870, 50, 50};

// A missing extent, meaning nothing was drawn, ends only this helper; the caller goes on to its
// next output. Touching the page's edge still passes.
void ExpectWithin(const std::optional<draw::Rect>& drawn, const draw::Rect& page, const std::string& what) {
  ASSERT_TRUE(drawn) << what;
  EXPECT_GE(drawn->left, page.left) << what;
  EXPECT_GE(drawn->top, page.top) << what;
  EXPECT_LE(drawn->right, page.right) << what;
  EXPECT_LE(drawn->bottom, page.bottom) << what;
}

// Diagrams of the console engine's CCA of the bundled example, each drawn on its page, as a
// picture and as an Illustrator file.
class FiguresOnPageTest : public ::testing::Test {
 protected:
  FiguresOnPageTest() {
    // The stub shell outlives a single test, so the settings start again from their defaults here.
    StubShell().GlobalSettings() = DiagramSettings();
    DiagramSettings& settings = StubShell().GlobalSettings();
    // Approval steps could change or end a diagram, so plots are made without them.
    settings.approveModelSettings = settings.showModelSummary = settings.approveContourLevels = false;
    folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
    EXPECT_FALSE(folder.empty());
    project = std::make_unique<grapher::ProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    StubShell().projects = {{project->GetPathName(), project.get()}};
  }
  ~FiguresOnPageTest() override {
    // The shell holds a plain pointer to the project, so the entry goes before the project is
    // destroyed.
    StubShell().projects.clear();
    project.reset();
    fs::remove_all(folder);
  }

  // Returns null when no diagram can be made; callers assert on that before dereferencing.
  std::unique_ptr<GraphDoc> Plot(PlotRequest request) {
    request.sourceProject = project.get();
    auto doc = std::make_unique<GraphDoc>(StubShell());
    if (!doc->OnNewDocument(request)) return nullptr;
    // The checks measure against kA4, so the document has to use the same page.
    doc->page = kA4;
    return doc;
  }
  std::unique_ptr<GraphDoc> Ordination(std::uint32_t mask) {
    PlotRequest request;
    request.sourceProject = project.get();
    // Only the t-value biplot names a variable for its circles; the other masks pass 0.
    RequestOrdination(request, mask, mask == kEnvBiplotItems ? kExampleCircleVariable : 0);
    return Plot(request);
  }
  std::unique_ptr<GraphDoc> XY(void (*fill)(PlotRequest&, const grapher::ProjectDoc&)) {
    PlotRequest request;
    request.sourceProject = project.get();
    fill(request, *project);
    return Plot(request);
  }

  // The figure's drawn extent on the page of the graph's window and of its print, in the picture
  // that every picture export and the clipboard draw, and the Illustrator file's bounding box
  // on its artboard.
  void ExpectInsideEveryOutput(GraphDoc& doc, const std::string& name) {
    draw::RecordingContext page{draw::DeviceProfile{}, measurer};
    DrawingToolCache cache;
    doc.Draw(page, 0, 0, kA4.printableWidth, kA4.printableHeight, cache);
    ExpectWithin(page.DrawnExtent(), {0, 0, kA4.printableWidth, kA4.printableHeight}, name + " on its page");

    const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
    EXPECT_TRUE(geometry) << name;
    // Without a geometry only the picture checks are skipped; the Illustrator file is still
    // examined.
    if (geometry) {
      draw::RecordingContext picture{draw::DeviceProfile{}, measurer};
      DrawPicture(doc, *geometry, picture, geometry->width, geometry->height);
      ExpectWithin(picture.DrawnExtent(), {0, 0, geometry->width, geometry->height}, name + " as a picture");
      EXPECT_LE(geometry->width, kA4.pageWidth) << name;
      EXPECT_LE(geometry->height, kA4.pageHeight) << name;
    }

    const AiPage ai = AiPageOf(kA4.pageWidth, kA4.pageHeight);
    const std::string file = BuildIllustratorFile(doc.Layout(), ai, AiDrawingRect(ai, doc.page));
    int left = -1, bottom = -1, right = -1, top = -1;
    const std::size_t box = file.find("%%BoundingBox:");
    // In a scanf format %% matches one percent sign, so four of them match the two that open the
    // comment.
    EXPECT_EQ(std::sscanf(file.c_str() + box, "%%%%BoundingBox: %d %d %d %d", &left, &bottom, &right, &top), 4);
    // PostScript measures y upwards from the bottom, so top and bottom are flipped: on an artboard
    // 800 high, a top of 770 becomes 30, under the limit of 40 below.
    ExpectWithin(draw::Rect{left, ai.height - top, right, ai.height - bottom}, {0, 0, ai.width, ai.height},
                 name + " in Illustrator");
    // Placed alike: at the top of the page in both.
    EXPECT_LT(ai.height - top, ai.height / 20) << name;
    // A twentieth of 2870 is about 143 units, or 14 mm.
    EXPECT_LT(page.DrawnExtent().value_or(draw::Rect{}).top, kA4.printableHeight / 20) << name;
  }

  // The width of the plot's frame on the page.
  static float FrameWidth(CDiagram& d) {
    CDiagrComposite* frame = nullptr;
    CDiagrComposite* parent = nullptr;
    // A width of 0 for a missing frame fails the caller's minimum.
    if (!d.Root()->FindComposite("Axes.Rectangle", frame, parent)) return 0;
    const WorldRect r = frame->GetBoundingRect();
    return static_cast<float>((r.right - r.left) * d.ScreenTransform().xscale);
  }

  const draw::FixedTextMeasurer measurer;
  testing::StubPlotHost plotHost;
  fs::path folder;
  // Declared before the project, which is built on it, so that it is destroyed later.
  ScriptedProjectShell projectShell;
  std::unique_ptr<grapher::ProjectDoc> project;
};

TEST_F(FiguresOnPageTest, EveryDiagramKindLiesInsideItsPageInEveryOutput) {
  const struct {
    std::uint32_t mask;
    const char* name;
  } ordinations[] = {{kSpeciesItems | kSampleItems | kEnvItems, "triplot"},
                     {kSpeciesItems | kSampleItems, "biplot"},
                     {kSampleItems, "samples"},
                     {kEnvBiplotItems, "t-value biplot"}};
  for (const auto& o : ordinations) {
    const std::unique_ptr<GraphDoc> doc = Ordination(o.mask);
    ASSERT_NE(doc, nullptr) << o.name;
    ExpectInsideEveryOutput(*doc, o.name);
  }
  const struct {
    void (*fill)(PlotRequest&, const grapher::ProjectDoc&);
    const char* name;
  } xy[] = {{RequestSpeciesScatter, "scatter"},
            {RequestResponseCurves, "response curves"},
            {RequestResponseSurface, "loess contours"}};
  for (const auto& x : xy) {
    const std::unique_ptr<GraphDoc> doc = XY(x.fill);
    ASSERT_NE(doc, nullptr) << x.name;
    ExpectInsideEveryOutput(*doc, x.name);
  }
}

// A legend at each edge goes with its diagram onto the page; the plot keeps the most of it.
TEST_F(FiguresOnPageTest, ADiagramWithItsLegendFillsThePageWidth) {
  const char* edges[] = {"left", "right", "top", "bottom"};
  // The position also indexes the names above, so their order must match the legend constants,
  // starting at 0.
  for (int position = PlotContents::kLegendLeft; position <= PlotContents::kLegendBottom; ++position) {
    project->GetInfo().settings = grapher::CProjectSettings(true, position);
    const std::unique_ptr<GraphDoc> doc = Ordination(kSpeciesItems | kSampleItems | kEnvItems);
    ASSERT_NE(doc, nullptr);
    CDiagram& d = *doc->Diagrams().front();
    // Without legend entries the width check below would prove nothing.
    ASSERT_GT(d.Contents()->legend.GetItemCount(), 0);
    const std::string name = std::string("legend at the ") + edges[position];
    ExpectInsideEveryOutput(*doc, name);
    // A legend at the side takes width from the plot, so the frame need only exceed 1000 of the
    // 2000 units; above or below it takes height instead, and the frame must exceed 1500.
    const float share = position <= PlotContents::kLegendRight ? 0.5f : 0.75f;
    EXPECT_GT(FrameWidth(d), share * kA4.printableWidth) << name;
  }
}

}  // namespace
}  // namespace graph::plots

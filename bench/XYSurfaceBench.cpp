// Response surfaces of XY diagrams: tracing ten contour levels on a 100 x 100 grid, and a GAM
// surface of 1,000 points at resolution 40 fitted, traced, turned into graph objects and drawn
// as a 96 DPI picture.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "draw/qt/QtTextMeasurer.h"
#include "graph/envelopes/EnclosingHull.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/GlobalSettings.h"
#include "models/gam/GamModel.h"
#include "OffscreenApp.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/tests/PlotDiagramFixtures.h"
#include "plots/xy/contours/Surface.h"
#include "plots/xy/surfaces/SurfaceFit.h"
#include "project/variables/VarFloat.h"

namespace {

using namespace graph;
using namespace graph::plots;

// A smooth test surface: waves between -1 and 1 plus a saddle term, which reaches 1.2 in size at
// the corners of the [-2, 2] square.
float Bumps(float x, float y) { return std::sin(3 * x) * std::cos(2 * y) + 0.3f * x * y; }

void BM_TraceTenLevelsOn100By100(benchmark::State& state) {
  const SurfaceGrid grid{-2, 2, -2, 2, 100, 100};
  std::vector<float> values;
  // The y index runs fastest, so the value of node (i, j) is element 100 * i + j.
  for (int i = 0; i < 100; ++i)
    for (int j = 0; j < 100; ++j) values.push_back(Bumps(grid.x0 + i * grid.Dx(), grid.y0 + j * grid.Dy()));
  std::vector<double> levels;
  // The levels run from -1.4 to 1.3 in steps of 0.3.
  for (int k = 0; k < 10; ++k) levels.push_back(-1.4 + 0.3 * k);
  // The first list holds the x and the second the y coordinates of four corners, all inside the
  // grid's square, so the hull is smaller than the grid.
  const EnclosingHull hull({-1.8f, 1.9f, 1.7f, -1.9f}, {-1.9f, -1.7f, 1.9f, 1.8f});
  for (auto _ : state) {
    ContourSurface surface;
    surface.Create(grid, levels, values, FlattenInfo(), 0.0004f * 16, false, &hull);
    benchmark::DoNotOptimize(surface.Isolines().size());
  }
}
BENCHMARK(BM_TraceTenLevelsOn100By100)->Unit(benchmark::kMillisecond);

void BM_GamSurfaceOf1000PointsFittedTracedDrawn(benchmark::State& state) {
  // Qt's font work needs a running QGuiApplication, so this comes before the text measurer is
  // made.
  benchdata::StartOffscreenApp<QGuiApplication>();
  std::vector<float> x, y, z;
  for (int i = 0; i < 1000; ++i) {
    // 7919 and 1000 share no factor, so the remainders take each value from 0 to 999 once and x is
    // spread evenly over [-2, 2). Point 1 has remainder 919 and x = 1.676.
    x.push_back(-2 + 4.0f * static_cast<float>((i * 7919) % 1000) / 1000);
    y.push_back(-2 + 4.0f * static_cast<float>((i * 104729) % 997) / 997);
    // The added disturbance is repeatable and stays within 0.1 either way: for point 1, 31 % 17 -
    // 8 is 6, which adds 0.075.
    z.push_back(Bumps(x.back(), y.back()) + 0.1f * static_cast<float>((i * 31) % 17 - 8) / 8);
  }
  const draw::QtTextMeasurer measurer;
  graph::plots::testing::StubPlotHost plotHost;
  for (auto _ : state) {
    // A new document in each iteration keeps diagrams and variables from piling up; building it is
    // part of the time.
    GraphDoc doc{graph::StubShell()};
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
    CDiagram& diagram = doc.AppendDiagram(graph::testing::HandBuiltPlotDiagram(plotHost.Host(), doc, "Surface", true));
    const auto add = [&](const char* name, const std::vector<float>& values) {
      grapher::CVarFloat v(name, static_cast<int>(values.size()));
      v.SetValues(values);
      return diagram.AddFloatVariable(v, name);
    };
    // The ids are kept because the model finds its response and its two predictors in the diagram
    // by them.
    const int zId = add("z", z), xId = add("x", x), yId = add("y", y);
    models::CGamModel model(plotHost.models);
    model.SetData(diagram, zId, xId, yId, grapher::CAvailability(1, 1000, 1), nullptr, nullptr);
    ContourSurface surface;
    SurfaceSettings settings;
    if (CreateResponseSurface(model, settings, SurfaceHooks(), surface) != SurfaceOutcome::Created) {
      state.SkipWithError("no surface");
      return;
    }
    // Data [-2, 2] onto the diagram's unit square.
    Scaling toWorld;
    // -2 maps to -2 * 0.225 + 0.5 = 0.05 and 2 to 0.95, which are the edges of the rectangle
    // passed below; the two must be changed together.
    toWorld.xscale = toWorld.yscale = 0.225;
    toWorld.xoffset = toWorld.yoffset = 0.5;
    const DiagramSettings settingsTable;
    surface.CreateComposite(XYDrawing{toWorld, WorldRect(0.05f, 0.05f, 0.95f, 0.95f), &diagram,
                                      &settingsTable.diagrAttributes},
                            *diagram.Root(), 0);
    const ExportGeometry geometry = *SetupBmpRectangles(doc);
    const auto picture = RenderPicture(doc, geometry, PixelSize(geometry, 96), measurer);
    benchmark::DoNotOptimize(picture->width);
  }
}
BENCHMARK(BM_GamSurfaceOf1000PointsFittedTracedDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

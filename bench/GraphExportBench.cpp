// A diagram of 5,000 sample symbols with labels exported as a PNG at 300 DPI and as an enhanced
// metafile.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "draw/qt/QtTextMeasurer.h"
#include "graph/export/Metafiles.h"
#include "graph/export/PngFile.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "OffscreenApp.h"

namespace {

using namespace graph;

// Times the export of one crowded diagram, as a PNG with and without the drawing step and as an
// enhanced metafile. The benchmarks share a single Scene, which TheScene builds on its first call,
// before the timing loop starts. PNG export renders the document to a picture and encodes that,
// while the metafile path records drawing commands and converts them. Both take their extents from
// the geometry worked out once in the scene.
struct Scene {
  Scene() {
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
    CDiagram& d = doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
    ObjectAttributes attr;
    attr.mask = kAllAttributes & ~kAttrSize;
    attr.symbolType = 3;
    for (int i = 0; i < 5000; ++i) {
      // 7919 shares no factor with 5000, so each symbol gets its own x, scattered over 0.05 to
      // just under 0.95; i = 1 gives 2919 / 5000 and so x = 0.575.
      const float x = 0.05f + 0.9f * static_cast<float>((i * 7919) % 5000) / 5000.0f;
      const float y = 0.05f + 0.9f * static_cast<float>((i * 104729) % 4999) / 4999.0f;
      auto symbol = std::make_unique<CGrSymbol>(&d, Position(x, y), attr);
      d.Root()->Add(std::move(symbol));
    }
    geometry = *SetupBmpRectangles(doc);
  }
  GraphDoc doc{graph::StubShell()};
  ExportGeometry geometry;
};

Scene& TheScene() {
  // The application has to exist before the static scene is constructed below.
  benchdata::StartOffscreenApp<QGuiApplication>();
  static Scene scene;
  return scene;
}

void BM_PngAt300Dpi(benchmark::State& state) {
  Scene& s = TheScene();
  const draw::QtTextMeasurer measurer;
  for (auto _ : state) {
    const auto picture = RenderPicture(s.doc, s.geometry, PixelSize(s.geometry, 300), measurer);
    benchmark::DoNotOptimize(EncodePng(*picture, 300).bytes.size());
  }
}
BENCHMARK(BM_PngAt300Dpi)->Unit(benchmark::kMillisecond);

// The encoding alone, to tell it from the drawing.
void BM_PngEncodingAt300Dpi(benchmark::State& state) {
  Scene& s = TheScene();
  const draw::QtTextMeasurer measurer;
  // Rendered once ahead of the loop, so that only EncodePng is timed.
  const auto picture = RenderPicture(s.doc, s.geometry, PixelSize(s.geometry, 300), measurer);
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(*picture, 300).bytes.size());
}
BENCHMARK(BM_PngEncodingAt300Dpi)->Unit(benchmark::kMillisecond);

void BM_EnhancedMetafile(benchmark::State& state) {
  Scene& s = TheScene();
  const draw::QtTextMeasurer measurer;
  for (auto _ : state) {
    const auto commands = RecordPicture(s.doc, s.geometry, measurer);
    benchmark::DoNotOptimize(EnhancedMetafile(commands, s.geometry, measurer).size());
  }
}
BENCHMARK(BM_EnhancedMetafile)->Unit(benchmark::kMillisecond);

}  // namespace

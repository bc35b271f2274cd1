// A graph view of a diagram of 5,000 sample symbols at page-width zoom: one redraw of the view,
// and finding the object under the pointer for the status pane (a miss walks every object).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "app/views/GraphView.h"
#include "draw/qt/QtTextMeasurer.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "OffscreenApp.h"

namespace {

using namespace graph;

// Times the redrawing of a graph view and the hit test of its document, both on one shared Scene.
// TheScene starts the application and sets the text measurer before the scene is first
// constructed. The scene then fills the document, shows a view on it, sets the zoom and renders
// once, so this first drawing is not timed.
struct Scene {
  Scene() {
    // The third and fourth figures are the first two less twice 50, so they need changing
    // together.
    doc.page = {2100, 2970, 2000, 2870, 50, 50};
    CDiagram& d = doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
    ObjectAttributes attr;
    attr.mask = kAllAttributes & ~kAttrSize;
    attr.symbolType = 3;
    for (int i = 0; i < 5000; ++i) {
      const float x = 0.05f + 0.9f * static_cast<float>((i * 7919) % 5000) / 5000.0f;
      const float y = 0.05f + 0.9f * static_cast<float>((i * 104729) % 4999) / 4999.0f;
      d.Root()->Add(std::make_unique<CGrSymbol>(&d, Position(x, y), attr));
    }
    view = std::make_unique<gradplot::GraphView>(doc, nullptr);
    view->resize(1000, 800);
    view->show();
    QApplication::processEvents();
    // The fit is given in percent and the zoom as a factor, so 120 becomes 1.2.
    view->SetZoom(view->CalcFitZooms().pageWidthPercent * 0.01f, gradplot::kZoomPageWidth);
    // Sized after the zoom is set, since scroll bars that come or go change the viewport's size.
    image = QImage(view->viewport()->size(), QImage::Format_RGB32);
    view->viewport()->render(&image);
  }
  GraphDoc doc{graph::StubShell()};
  std::unique_ptr<gradplot::GraphView> view;
  QImage image;
};

Scene& TheScene() {
  benchdata::StartOffscreenApp<QApplication>();
  static const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  static Scene scene;
  return scene;
}

void BM_RedrawAtPageWidth(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) s.view->viewport()->render(&s.image);
}
BENCHMARK(BM_RedrawAtPageWidth)->Unit(benchmark::kMillisecond);

void BM_ObjectUnderPointer(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(s.doc.HitTest({3, 3}));
}
BENCHMARK(BM_ObjectUnderPointer)->Unit(benchmark::kMicrosecond);

}  // namespace

// A species-and-samples diagram of a CCA of 5,000 samples and 1,000 species (a table simulated at
// set-up and analysed by the console engine): building the diagram from the project, drawing it
// into an image through the QPainter back end, and both together as a user waits for them.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "LargeCcaRun.h"
#include "OffscreenApp.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t kSpeciesAndSamples = 0x3 | 0xC;

struct Scene {
  Scene() {
    folder = benchdata::RunLargeCca("gradix_diagram_bench");
    if (folder.empty()) return;
    project = testfiles::ProjectFromCon(folder / "run.con", shell);
    // A graph reaches its project through the host's list of open projects.
    if (project) graph::StubShell().projects = {{project->GetPathName(), project.get()}};
    image = QImage(1200, 1200, QImage::Format_RGB32);
  }
  ~Scene() {
    graph::StubShell().projects.clear();
    fs::remove_all(folder);
  }

  // A new graph of the project's species and samples; false when none was made.
  bool Build(graph::GraphDoc& doc) {
    graph::PlotRequest request;
    request.itemMask = kSpeciesAndSamples;
    request.sourceProject = project.get();
    return doc.OnNewDocument(request);
  }
  void Draw(graph::GraphDoc& doc) {
    image.fill(Qt::white);
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    graph::DrawingToolCache cache;
    doc.Draw(dc, 10, 10, image.width() - 10, image.height() - 10, cache);
  }

  fs::path folder;
  // Registers the diagram's plot classes for the graphs the scene makes.
  graph::plots::testing::StubPlotHost plotHost;
  ScriptedProjectShell shell;
  std::unique_ptr<grapher::ProjectDoc> project;
  draw::QtTextMeasurer measurer;
  QImage image;
};

Scene* TheScene(benchmark::State& state) {
  benchdata::StartOffscreenApp<QGuiApplication>();
  static Scene scene;
  draw::SetDesktopTextMeasurer(&scene.measurer);
  if (!scene.project) {
    state.SkipWithError("the engine's analysis or the project failed");
    return nullptr;
  }
  return &scene;
}

void BM_BuildDiagram(benchmark::State& state) {
  Scene* s = TheScene(state);
  if (!s) return;
  for (auto _ : state) {
    graph::GraphDoc doc{graph::StubShell()};
    if (!s->Build(doc)) {
      state.SkipWithError("no diagram");
      break;
    }
    state.PauseTiming();
    doc.OnCloseDocument();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildDiagram)->Unit(benchmark::kMillisecond);

void BM_DrawDiagram(benchmark::State& state) {
  Scene* s = TheScene(state);
  if (!s) return;
  graph::GraphDoc doc{graph::StubShell()};
  if (!s->Build(doc)) return state.SkipWithError("no diagram");
  for (auto _ : state) s->Draw(doc);
  doc.OnCloseDocument();
}
BENCHMARK(BM_DrawDiagram)->Unit(benchmark::kMillisecond);

void BM_BuildAndDrawDiagram(benchmark::State& state) {
  Scene* s = TheScene(state);
  if (!s) return;
  int registered = 0;
  for (auto _ : state) {
    graph::GraphDoc doc{graph::StubShell()};
    if (!s->Build(doc)) {
      state.SkipWithError("no diagram");
      break;
    }
    s->Draw(doc);
    state.PauseTiming();
    registered = doc.IdsMap().GetCount();
    doc.OnCloseDocument();
    state.ResumeTiming();
  }
  // Each plotted species and sample registers its symbol and its label.
  state.counters["objects"] = registered;
}
BENCHMARK(BM_BuildAndDrawDiagram)->Unit(benchmark::kMillisecond);

}  // namespace

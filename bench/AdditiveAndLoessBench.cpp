// The additive and loess models on 1,000 cases: a GAM curve fitted and predicted at 40 points,
// and GAM and loess surfaces fitted and predicted over a 40 x 40 grid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "graph/document/Diagram.h"
#include "models/gam/GamModel.h"
#include "models/loess/LoessModel.h"
#include "project/variables/VarFloat.h"

namespace {

// Times the loading, fitting and prediction of a GAM curve and of GAM and loess surfaces on
// synthetic cases. Data is built before each timing loop and holds the diagram with the variables
// y, x and z, along with the points to predict at. Each pass makes a fresh model, hands it the
// variables through Load, then calls Fit and, only if that returns true, Predict.
constexpr int kCases = 1000;
constexpr int kGrid = 40;

int AddVariable(graph::CDiagram& diagram, const char* name, const std::vector<float>& values) {
  grapher::CVarFloat v(name, static_cast<int>(values.size()));
  v.SetValues(values);
  return diagram.AddFloatVariable(v, name);
}

// A hump along x and a slope along z with deterministic scatter.
struct Data {
  Data() {
    std::vector<float> x(kCases), z(kCases), y(kCases);
    for (int i = 0; i < kCases; ++i) {
      x[i] = -3 + 6.0f * static_cast<float>(i) / kCases;
      z[i] = 2 * std::sin(static_cast<float>(i) * 0.37f);
      // fmod keeps the sign of its first argument, so noise lies between -1 and 1 and moves y by
      // less than 0.5 either way.
      const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
      y[i] = static_cast<float>(3 * std::exp(-x[i] * x[i] / 2) + 0.3 * z[i] + 0.5 * noise);
    }
    yId = AddVariable(diagram, "y", y);
    xId = AddVariable(diagram, "x", x);
    zId = AddVariable(diagram, "z", z);
    for (int i = 0; i < kGrid; ++i) {
      // Dividing by kGrid - 1 includes both ends: i = 0 gives -3 and i = 39 gives 3, while the
      // cases stop at -3 + 6 * 999 / 1000 = 2.994.
      line.push_back(-3 + 6.0f * static_cast<float>(i) / (kGrid - 1));
      for (int j = 0; j < kGrid; ++j) {
        // z varies fastest, so point (i, j) is entry i * 40 + j of both vectors; i = 1, j = 2 is
        // entry 42.
        gridX.push_back(-3 + 6.0f * static_cast<float>(i) / (kGrid - 1));
        gridZ.push_back(-2 + 4.0f * static_cast<float>(j) / (kGrid - 1));
      }
    }
  }
  bool Load(graph::CModel& model, bool surface) const {
    // A curve passes -1 in place of the id of z.
    return model.SetData(diagram, yId, xId, surface ? zId : -1, grapher::CAvailability(1, kCases, 1), nullptr,
                         nullptr);
  }
  graph::CDiagram diagram;
  int yId = 0, xId = 0, zId = 0;
  std::vector<float> line, gridX, gridZ;
};

void BM_GamCurveFitAndPredict40(benchmark::State& state) {
  const Data data;
  std::vector<float> out;
  for (auto _ : state) {
    models::StubModelShell shell;
    models::CGamModel model(shell);
    model.Options().df1 = 4;
    data.Load(model, false);
    benchmark::DoNotOptimize(model.Fit() && model.Predict(out, data.line, nullptr));
  }
}
BENCHMARK(BM_GamCurveFitAndPredict40)->Unit(benchmark::kMillisecond);

void BM_GamSurfaceOnGrid(benchmark::State& state) {
  const Data data;
  std::vector<float> out;
  for (auto _ : state) {
    models::StubModelShell shell;
    models::CGamModel model(shell);
    model.Options().df1 = 4;
    model.Options().df2 = 2;
    data.Load(model, true);
    benchmark::DoNotOptimize(model.Fit() && model.Predict(out, data.gridX, &data.gridZ));
  }
}
BENCHMARK(BM_GamSurfaceOnGrid)->Unit(benchmark::kMillisecond);

// The default options: local linear, span 0.67, robust (four fits).
void BM_LoessSurfaceOnGrid(benchmark::State& state) {
  const Data data;
  std::vector<float> out;
  for (auto _ : state) {
    models::StubModelShell shell;
    models::CLoessModel model(shell);
    data.Load(model, true);
    benchmark::DoNotOptimize(model.Fit() && model.Predict(out, data.gridX, &data.gridZ));
  }
}
BENCHMARK(BM_LoessSurfaceOnGrid)->Unit(benchmark::kMillisecond);

}  // namespace

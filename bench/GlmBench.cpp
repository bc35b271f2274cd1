#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "graph/document/Diagram.h"
#include "models/glm/GlmModel.h"
#include "project/variables/VarFloat.h"

namespace {

constexpr int kCases = 25000;

int AddVariable(graph::CDiagram& diagram, const char* name, const std::vector<float>& values) {
  grapher::CVarFloat v(name, static_cast<int>(values.size()));
  v.SetValues(values);
  return diagram.AddFloatVariable(v, name);
}

// Poisson counts over two gradients, with a unimodal response along the first.
struct Surface {
  Surface() {
    std::vector<float> x(kCases), z(kCases), y(kCases);
    for (int i = 0; i < kCases; ++i) {
      x[i] = -3 + 6.0f * i / kCases;
      z[i] = 2 * std::sin(i * 0.37f);
      const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
      y[i] = std::round(std::exp(1 + 0.4 * x[i] - 0.3 * x[i] * x[i] + 0.2 * z[i]) * (0.6 + 0.8 * std::fabs(noise)));
    }
    yId = AddVariable(diagram, "y", y);
    xId = AddVariable(diagram, "x", x);
    zId = AddVariable(diagram, "z", z);
  }
  void Load(models::CGlmModel& model) const {
    model.Options().family = graph::kFamilyPoisson;
    model.Options().degree = 3;
    model.Options().interaction = true;
    model.SetData(diagram, yId, xId, zId, grapher::CAvailability(1, kCases, 1), nullptr, nullptr);
  }
  graph::CDiagram diagram;
  int yId = 0, xId = 0, zId = 0;
};

void BM_GlmFit(benchmark::State& state) {
  const Surface surface;
  models::StubModelShell shell;
  models::CGlmModel model(shell);
  surface.Load(model);
  for (auto _ : state) benchmark::DoNotOptimize(model.Fit());
}
BENCHMARK(BM_GlmFit)->Unit(benchmark::kMillisecond);

void BM_GlmStepwiseSelection(benchmark::State& state) {
  const Surface surface;
  for (auto _ : state) {
    state.PauseTiming();
    models::StubModelShell shell;
    models::CGlmModel model(shell);
    surface.Load(model);
    model.Options().selection = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(model.Fit());
  }
}
BENCHMARK(BM_GlmStepwiseSelection)->Unit(benchmark::kMillisecond);

}  // namespace

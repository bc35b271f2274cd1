// Generalised linear models of 25,000 cases over two predictors, cubic with interaction (10
// design columns): one fit of a Poisson and of a normal model, and a stepwise selection. When
// Rscript is installed R's glm.fit first fits the same response on the same design
// (glm_timing.R), and each fit reports R's seconds and how many times faster it ran (x_R). Run it
// on one processor (taskset -c 0) to compare like with like.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RTiming.h"
#include "graph/document/Diagram.h"
#include "models/glm/GlmDesign.h"
#include "models/glm/GlmModel.h"
#include "project/variables/VarFloat.h"

namespace {

constexpr int kCases = 25000;
constexpr int kDegree = 3;

int AddVariable(graph::CDiagram& diagram, const char* name, const std::vector<float>& values) {
  grapher::CVarFloat v(name, static_cast<int>(values.size()));
  v.SetValues(values);
  return diagram.AddFloatVariable(v, name);
}

// Poisson counts over two gradients, with a unimodal response along the first.
struct Surface {
  Surface() : x(kCases), z(kCases), y(kCases) {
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
  void Load(models::CGlmModel& model, int family) const {
    model.Options().family = family;
    model.Options().degree = kDegree;
    model.Options().interaction = true;
    model.SetData(diagram, yId, xId, zId, grapher::CAvailability(1, kCases, 1), nullptr, nullptr);
  }
  // The response and the models' own design, a case a line, for R.
  std::string WriteForR(const std::filesystem::path& folder) const {
    std::vector<double> design;
    std::vector<std::string> names;
    if (!models::BuildDesign(x, &z, kDegree, true, "x", "z", design, names)) {
      std::fprintf(stderr, "The design for R cannot be built\n");
      std::abort();
    }
    const std::size_t columns = names.size();
    std::ofstream out(folder / "glm.txt");
    out.precision(17);
    for (int i = 0; i < kCases; ++i) {
      out << y[i];
      for (std::size_t j = 0; j < columns; ++j)
        out << ' ' << design[static_cast<std::size_t>(i) + j * static_cast<std::size_t>(kCases)];
      out << '\n';
    }
    return testfolder::shellQuoted((folder / "glm.txt").string());
  }
  std::vector<float> x, z, y;
  graph::CDiagram diagram;
  int yId = 0, xId = 0, zId = 0;
};

const Surface& TheSurface() {
  static const Surface surface;
  return surface;
}

void BM_GlmFit(benchmark::State& state) {
  const bool poisson = state.range(0) == 1;
  models::StubModelShell shell;
  models::CGlmModel model(shell);
  TheSurface().Load(model, poisson ? graph::kFamilyPoisson : graph::kFamilyGaussian);
  benchdata::AgainstR timing(state, poisson ? "fit poisson" : "fit gaussian");
  for (auto _ : state)
    timing.Time([&] {
      if (!model.Fit()) state.SkipWithError("the fit failed");
    });
}
BENCHMARK(BM_GlmFit)->ArgNames({"poisson"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GlmStepwiseSelection(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    models::StubModelShell shell;
    models::CGlmModel model(shell);
    TheSurface().Load(model, graph::kFamilyPoisson);
    model.Options().selection = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(model.Fit());
  }
}
BENCHMARK(BM_GlmStepwiseSelection)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdata::RunBesideR(
      argc, argv, GLM_TIMING_SCRIPT, [](const std::filesystem::path& folder) { return TheSurface().WriteForR(folder); },
      15);
}

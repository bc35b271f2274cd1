// The loess library on 5,000 cases, as a contour plot asks for it: fits with one and with two
// predictors (span 0.75, degree 2, gaussian and symmetric) and the two-predictor surface on
// its 100 x 100 grid. When Rscript is installed the same work is timed in R first
// (loess_timing.R) and each benchmark reports R's seconds and how many times faster the
// library is (x_R). The library runs on as many threads as the process may use processors
// (taskset confines it) unless LOESS_THREADS says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LoessBenchData.h"
#include "RTiming.h"
#include "loess_api.h"

namespace {

const loessbench::Data& TheData() {
  static const loessbench::Data data;
  return data;
}

// The cases and the grid, a point a line, for R.
std::string WriteForR(const std::filesystem::path& folder) {
  const loessbench::Data& data = TheData();
  std::ofstream cases(folder / "data.txt"), grid(folder / "grid.txt");
  cases.precision(17);
  grid.precision(17);
  for (std::size_t i = 0; i < data.y.size(); ++i) cases << data.x[i] << ' ' << data.z[i] << ' ' << data.y[i] << '\n';
  for (std::size_t i = 0; i < data.gridX.size(); ++i) grid << data.gridX[i] << ' ' << data.gridZ[i] << '\n';
  return testfolder::shellQuoted((folder / "data.txt").string()) + " " +
         testfolder::shellQuoted((folder / "grid.txt").string());
}

const char* Family(int symmetric) { return symmetric ? "symmetric" : "gaussian"; }

// A structure set up for the benchmark's fit with p predictors.
struct Model {
  loess_struct s{};
  Model(long p, int symmetric) {
    const std::vector<double> x = TheData().Predictors(p);
    if (!loess_setup(x.data(), TheData().y.data(), loessbench::kCases, p, &s)) std::abort();
    s.model.family = Family(symmetric);
  }
  ~Model() { loess_free_mem(&s); }
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
};

void BM_LoessFit(benchmark::State& state) {
  const long p = state.range(0);
  const int symmetric = static_cast<int>(state.range(1));
  Model model(p, symmetric);
  benchdata::AgainstR timing(state, "fit" + std::to_string(p) + " " + Family(symmetric));
  for (auto _ : state)
    timing.Time([&] {
      if (!loess(&model.s)) state.SkipWithError(loess_error());
    });
}
BENCHMARK(BM_LoessFit)->ArgNames({"p", "symmetric"})->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LoessGrid(benchmark::State& state) {
  const int symmetric = static_cast<int>(state.range(0));
  Model model(2, symmetric);
  if (!loess(&model.s)) std::abort();
  const std::vector<double> grid = TheData().Grid();
  const long m = loessbench::kGridSide * loessbench::kGridSide;
  benchdata::AgainstR timing(state, std::string("grid2 ") + Family(symmetric));
  for (auto _ : state)
    timing.Time([&] {
      pred_struct pre{};
      if (!predict(grid.data(), m, &model.s, &pre, 0)) state.SkipWithError(loess_error());
      pred_free_mem(&pre);
    });
}
BENCHMARK(BM_LoessGrid)->ArgNames({"symmetric"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchdata::RunBesideR(argc, argv, LOESS_TIMING_SCRIPT, WriteForR, 1); }

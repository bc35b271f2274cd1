// The loess library on 5,000 cases, as a contour plot asks for it: fits with one and with two
// predictors (span 0.75, degree 2, gaussian and symmetric) and the two-predictor surface on
// its 100 x 100 grid. When Rscript is installed the same work is timed in R first
// (loess_timing.R) and each benchmark reports R's seconds and how many times faster the
// library is (x_R). The library runs on as many threads as the process may use processors
// (taskset confines it) unless LOESS_THREADS says otherwise.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LoessBenchData.h"
#include "loess_api.h"

namespace {

const loessbench::Data& TheData() {
  static const loessbench::Data data;
  return data;
}

// R's seconds for each task, by "task family" (as loess_timing.R names them).
std::map<std::string, double>& RSeconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

void TimeInR() {
  if (std::system("Rscript --version > /dev/null 2>&1") != 0) {
    std::fprintf(stderr, "Rscript is not installed: no comparison with R\n");
    return;
  }
  char pattern[] = "/tmp/loess_bench_XXXXXX";
  if (!mkdtemp(pattern)) return;
  const std::filesystem::path folder(pattern);
  const loessbench::Data& data = TheData();
  {
    std::ofstream cases(folder / "data.txt"), grid(folder / "grid.txt");
    cases.precision(17);
    grid.precision(17);
    for (std::size_t i = 0; i < data.y.size(); ++i) cases << data.x[i] << ' ' << data.z[i] << ' ' << data.y[i] << '\n';
    for (std::size_t i = 0; i < data.gridX.size(); ++i) grid << data.gridX[i] << ' ' << data.gridZ[i] << '\n';
  }
  std::fprintf(stderr, "Timing the same fits in R...\n");
  const std::string command = "Rscript '" LOESS_TIMING_SCRIPT "' '" + (folder / "data.txt").string() + "' '" +
                              (folder / "grid.txt").string() + "' 1 > '" + (folder / "r.txt").string() + "'";
  if (std::system(command.c_str()) == 0) {
    std::ifstream lines(folder / "r.txt");
    std::string task, family;
    double seconds = 0;
    while (lines >> task >> family >> seconds) RSeconds()[task + " " + family] = seconds;
  }
  std::filesystem::remove_all(folder);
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

// Times each iteration's work on the wall clock, and reports R's seconds for the task and R's
// time over the library's.
class AgainstR {
 public:
  AgainstR(benchmark::State& state, std::string task) : state_(state), task_(std::move(task)) {}
  ~AgainstR() {
    const auto r = RSeconds().find(task_);
    if (r == RSeconds().end() || state_.iterations() == 0) return;
    state_.counters["R_s"] = r->second;
    state_.counters["x_R"] = r->second / (seconds_ / static_cast<double>(state_.iterations()));
  }
  AgainstR(const AgainstR&) = delete;
  AgainstR& operator=(const AgainstR&) = delete;
  template <class Work>
  void Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  benchmark::State& state_;
  std::string task_;
  double seconds_ = 0;
};

void BM_LoessFit(benchmark::State& state) {
  const long p = state.range(0);
  const int symmetric = static_cast<int>(state.range(1));
  Model model(p, symmetric);
  AgainstR timing(state, "fit" + std::to_string(p) + " " + Family(symmetric));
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
  AgainstR timing(state, std::string("grid2 ") + Family(symmetric));
  for (auto _ : state)
    timing.Time([&] {
      pred_struct pre{};
      if (!predict(grid.data(), m, &model.s, &pre, 0)) state.SkipWithError(loess_error());
      pred_free_mem(&pre);
    });
}
BENCHMARK(BM_LoessGrid)->ArgNames({"symmetric"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeInR();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

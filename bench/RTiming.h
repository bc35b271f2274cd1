#pragma once
// Timing a benchmark's work beside R's: an R script times the same tasks in R first, and each
// benchmark then reports R's seconds for its task (R_s) and how many times faster it ran (x_R).
// Without Rscript installed the benchmarks run alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "testing/ShellQuoted.h"

namespace benchdata {

// R's seconds for each task, by "task variant" as the R script names them.
inline std::map<std::string, double>& RSeconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

// Runs `Rscript SCRIPT FILES... REPEATS` on the files writeData wrote into a folder of its own,
// and keeps the "task variant seconds" lines the script prints.
inline void TimeInR(const std::string& script, const std::function<std::string(const std::filesystem::path&)>& writeData,
                    int repeats) {
  if (std::system("Rscript --version > /dev/null 2>&1") != 0) {
    std::fprintf(stderr, "Rscript is not installed: no comparison with R\n");
    return;
  }
  char pattern[] = "/tmp/gradix_r_bench_XXXXXX";
  if (!mkdtemp(pattern)) {
    std::fprintf(stderr, "Cannot create a folder for R's data: no comparison with R\n");
    return;
  }
  const std::filesystem::path folder(pattern);
  const std::string files = writeData(folder);
  std::fprintf(stderr, "Timing the same work in R...\n");
  const std::string command = "Rscript " + testfolder::shellQuoted(script) + " " + files + " " +
                              std::to_string(repeats) + " > " + testfolder::shellQuoted((folder / "r.txt").string());
  if (std::system(command.c_str()) == 0) {
    std::ifstream lines(folder / "r.txt");
    std::string task, variant;
    double seconds = 0;
    while (lines >> task >> variant >> seconds) RSeconds()[task + " " + variant] = seconds;
  } else {
    std::fprintf(stderr, "The R script failed: no comparison with R\n");
  }
  std::filesystem::remove_all(folder);
}

// A benchmark program's main: R times the same work first (TimeInR), then the benchmarks run.
inline int RunBesideR(int& argc, char** argv, const std::string& script,
                      const std::function<std::string(const std::filesystem::path&)>& writeData, int repeats) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeInR(script, writeData, repeats);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Times each iteration's work on the wall clock, and reports R's seconds for the task and R's
// time over the benchmark's.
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

}  // namespace benchdata

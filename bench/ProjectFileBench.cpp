// Saving and opening a project of 25,000 samples and 5,000 species, a file of about 505 MB: a
// table simulated at set-up (thinned to 24 species a sample, which the engine has room for) and
// analysed by the console engine, made into a project from the CON file once. Each save goes through the temporary file to the disk, as the program's does.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "LargeCcaRun.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

namespace fs = std::filesystem;

struct LargeProject {
  LargeProject() {
    folder = benchdata::RunLargeCca("gradix_project_file_bench", 25000, 5000, 24);
    if (folder.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    project = testfiles::ProjectFromCon(folder / "run.con", shell);
    if (!project) return;
    creationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    path = project->GetPathName();
  }
  ~LargeProject() { fs::remove_all(folder); }

  fs::path folder;
  ScriptedProjectShell shell;
  std::unique_ptr<grapher::CProjectDoc> project;
  std::string path;
  double creationSeconds = 0;
};

LargeProject& Scene() {
  static LargeProject scene;
  return scene;
}

void BM_SaveLargeProject(benchmark::State& state) {
  LargeProject& scene = Scene();
  if (!scene.project) {
    state.SkipWithError("the engine run or the project failed");
    return;
  }
  for (auto _ : state)
    if (!scene.project->Save(scene.path)) state.SkipWithError("the save failed");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(scene.path)));
  // Made once at set-up: the import of the data files and the first save.
  state.counters["create_from_con_s"] = scene.creationSeconds;
}
BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_OpenLargeProject(benchmark::State& state) {
  LargeProject& scene = Scene();
  if (!scene.project) {
    state.SkipWithError("the engine run or the project failed");
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<grapher::CProjectDoc> opened = grapher::CProjectDoc::Open(scene.path, scene.shell);
    if (!opened) state.SkipWithError("the open failed");
    benchmark::DoNotOptimize(opened.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(scene.path)));
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

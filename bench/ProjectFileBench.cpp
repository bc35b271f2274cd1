// Saving and opening a project of 25,000 samples and 5,000 species, a file of about 505 MB: a
// table simulated at set-up (thinned to 24 species a sample, which the engine has room for) and
// analysed by the console engine, made into a project from the CON file once. Each save goes
// through the temporary file to the disk, as the program's does. Beside the times, the resident
// memory the import and the open rise by at their peak is given with the size of the project's
// values, which is all they need to hold at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LargeCcaRun.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "testing/PeakMemory.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

namespace fs = std::filesystem;

// The bytes of the numbers the project's variables hold (floats and indices, 4 bytes each).
std::uint64_t ValueBytes(const grapher::ProjectDoc& project) {
  std::vector<const grapher::CVarCollection*> collections{&project.GetSolution()};
  for (int kind : {0, 2, 3, 4}) collections.push_back(project.GetDataCollection(kind));
  std::uint64_t bytes = 0;
  for (const grapher::CVarCollection* collection : collections) {
    int id = 0;
    std::string name;
    for (int n = 0; collection->GetVariableAt(n, id, name); ++n) {
      const int type = collection->GetVariableType(id);
      if (type == grapher::VarBase::kFloat || type == grapher::VarBase::kIndex)
        bytes += 4 * static_cast<std::uint64_t>(collection->GetVariableLength(id));
    }
  }
  return bytes;
}

// How far the resident memory of a phase ("create" or "open") rose at its peak, beside the values.
void ReportMemory(benchmark::State& state, const std::string& phase, double riseMegabytes, double valueMegabytes) {
  state.counters[phase + "_peak_rise_MB"] = riseMegabytes;
  state.counters[phase + "_peak_per_values"] = riseMegabytes / valueMegabytes;
  state.counters["values_MB"] = valueMegabytes;
}

struct LargeProject {
  LargeProject() {
    folder = benchdata::RunLargeCca("gradix_project_file_bench", 25000, 5000, 24);
    if (folder.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    const testmemory::PeakMemory memory;
    project = testfiles::ProjectFromCon(folder / "run.con", shell);
    if (!project) return;
    creationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    creationRise = testmemory::Megabytes(memory.Rise().value_or(0));
    values = testmemory::Megabytes(ValueBytes(*project));
    path = project->GetPathName();
  }
  ~LargeProject() { fs::remove_all(folder); }

  fs::path folder;
  ScriptedProjectShell shell;
  std::unique_ptr<grapher::ProjectDoc> project;
  std::string path;
  double creationSeconds = 0;
  double creationRise = 0;  // MB
  double values = 0;        // MB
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
  ReportMemory(state, "create", scene.creationRise, scene.values);
}
BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_OpenLargeProject(benchmark::State& state) {
  LargeProject& scene = Scene();
  if (!scene.project) {
    state.SkipWithError("the engine run or the project failed");
    return;
  }
  const testmemory::PeakMemory memory;
  for (auto _ : state) {
    std::unique_ptr<grapher::ProjectDoc> opened = grapher::ProjectDoc::Open(scene.path, scene.shell);
    if (!opened) state.SkipWithError("the open failed");
    benchmark::DoNotOptimize(opened.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(scene.path)));
  ReportMemory(state, "open", testmemory::Megabytes(memory.Rise().value_or(0)), scene.values);
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

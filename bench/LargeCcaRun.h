#pragma once
// The console engine's CCA of a simulated table (5,000 samples and 1,000 species unless told
// otherwise), run once in a folder of its own for the diagram and project-file benchmarks. A table of the engine's largest size holds more presences
// than the engine has room for, so each sample can be thinned to at most `mostPerSample` species
// spread over its list (0 keeps all).

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "generator/Community.h"
#include "generator/DataFileForms.h"
#include "project/testing/EngineRuns.h"

namespace benchdata {

// The folder of the run, its CON file kept as run.con; empty when the engine failed.
inline std::filesystem::path RunLargeCca(const std::string& name, int samples = 5000, int species = 1000,
                                         std::size_t mostPerSample = 0) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  gradgen::Community community = gradgen::simulate({samples, species, 20240517, gradgen::Scale::Octaves, "bench"});
  for (std::vector<gradgen::Entry>& present : community.species.samples) {
    if (mostPerSample == 0 || present.size() <= mostPerSample) continue;
    const std::size_t stride = (present.size() + mostPerSample - 1) / mostPerSample;
    std::vector<gradgen::Entry> kept;
    for (std::size_t i = 0; i < present.size(); i += stride) kept.push_back(present[i]);
    present = std::move(kept);
  }
  {
    std::ofstream species(folder / "bench_species.dta", std::ios::binary);
    gradgen::writeDataFile(species, community.species, gradgen::Form::Condensed);
    std::ofstream environment(folder / "bench_env.dta", std::ios::binary);
    gradgen::writeDataFile(environment, community.environment, gradgen::Form::Full);
  }
  const testfiles::ExampleRun cca{
      .analysis = testfiles::Analysis::Cca, .species = "bench_species.dta", .environment = "bench_env.dta"};
  if (!testfiles::RunEngineIn(folder, cca.Dialogue())) {
    fs::remove_all(folder);
    return {};
  }
  fs::copy_file(folder / "GRADIX.CON", folder / "run.con", fs::copy_options::overwrite_existing);
  return folder;
}

}  // namespace benchdata

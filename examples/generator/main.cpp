// gradgen: simulates a community along two environmental gradients and writes it as data files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "generator/Community.h"
#include "generator/DataFileForms.h"
#include "generator/Options.h"

using namespace gradgen;

namespace {

const char* suffix(Form form) {
  switch (form) {
    case Form::Full: return "";
    case Form::Condensed: return "_cond";
    case Form::Free: return "_free";
  }
  return "";
}

bool writeFile(const std::string& path, const Table& table, Form form) {
  std::ofstream file(path, std::ios::binary);
  if (file) writeDataFile(file, table, form);
  // Closing before the test flushes the buffer, so a write that fails only at the end is still
  // reported as an error. A file that never opened ends up in the same branch.
  file.close();
  if (!file) {
    std::fprintf(stderr, "gradgen: cannot write %s\n", path.c_str());
    return false;
  }
  std::size_t values = 0;
  for (const auto& sample : table.samples) values += sample.size();
  std::printf("%s: %zu samples x %d variables, %zu non-zero values\n", path.c_str(), table.samples.size(),
              table.variables, values);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseOptions({argv + 1, argv + argc}, error);
  if (!options || options->help) {
    if (!options) std::fprintf(stderr, "gradgen: %s\n", error.c_str());
    // Help that was asked for goes to stdout with status 0; after wrong arguments the same text
    // goes to stderr with status 2.
    std::fputs(kUsage, options ? stdout : stderr);
    return options ? 0 : 2;
  }
  // The last setting is the prefix without its folders: "runs/dune" passes on "dune", while the
  // files still go to runs.
  const Settings settings{options->samples, options->species, options->seed, options->scale,
                          std::filesystem::path(options->out).filename().string()};
  const Community community = simulate(settings);
  bool written = writeFile(options->out + "_species" + suffix(options->form) + ".dta", community.species,
                           options->form);
  // The call stands left of &&, so this table is still written after an earlier file failed, and
  // that failure is kept for the exit status.
  if (options->environment) written = writeFile(options->out + "_env.dta", community.environment, Form::Full) && written;
  if (options->covariables) written = writeFile(options->out + "_cov.dta", community.covariables, Form::Full) && written;
  return written ? 0 : 1;
}

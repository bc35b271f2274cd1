// The console engine replaying a CON file over its data files, as "gradix answers.con"
// does. The input holds the files one after another, each ended by a line "@@@@": the CON
// file, then the species data, the environmental data and the covariables, written as
// answers.con, species.dta, env.dta and cov.dta.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleRun.h"
#include "FuzzFolder.h"
#include "Reach.h"
#include "startup/RunOutputs.h"

namespace {

// The files a run writes stay in the fuzzing folder: a dry run of its opening dialogue names
// them, as a caller of the engine library learns them.
bool writesOnlyHere() {
  for (const engine::OutputTarget& file : engine::libraryRunOutputs("answers.con").files)
    if (file.name.find('/') != std::string::npos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A stopped run reports on standard error; at this rate that would drown the fuzzer's own report.
  static const bool quiet = [] {
    std::cerr.rdbuf(nullptr);
    return true;
  }();
  (void)quiet;
  const std::vector<std::string_view> files = fuzzing::parts(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzzing::freshFolder();
  const char* const names[] = {"answers.con", "species.dta", "env.dta", "cov.dta"};
  for (std::size_t k = 0; k < files.size() && k < 4; ++k) fuzzing::writeFile(names[k], files[k]);
  if (!writesOnlyHere()) return 0;
  std::istringstream keyboard;
  std::ostringstream screen;
  if (engine::runConsole({"answers.con"}, keyboard, false, screen) == 0) fuzzing::markReached();
  return 0;
}

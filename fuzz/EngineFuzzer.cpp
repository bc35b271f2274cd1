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

#include "ConsoleRun.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A stopped run reports on standard error; at this rate that would drown the fuzzer's own report.
  static const bool quiet = [] {
    std::cerr.rdbuf(nullptr);
    return true;
  }();
  (void)quiet;
  const std::vector<std::string_view> files = fuzzing::parts(std::string_view(reinterpret_cast<const char*>(data), size));
  // The answers name the files the run reads and writes: only names in the fuzzing folder.
  if (files[0].find('/') != std::string_view::npos) return 0;
  fuzzing::freshFolder();
  const char* const names[] = {"answers.con", "species.dta", "env.dta", "cov.dta"};
  for (std::size_t k = 0; k < files.size() && k < 4; ++k) fuzzing::writeFile(names[k], files[k]);
  std::istringstream keyboard;
  std::ostringstream screen;
  engine::runConsole({"answers.con"}, keyboard, false, screen);
  return 0;
}

#pragma once
// The output files that a run of the engine library on a CON file is going to write, found
// before the call by going through the run's opening dialogue without writing anything: a
// caller checks them with its user first (gradix_api.h). Names are as the run opens them,
// relative to the current folder, which must be the one the run will have.
#include <string>
#include <vector>

#include "io/OutputTarget.h"

namespace engine {

struct RunOutputs {
  std::vector<OutputTarget> files;  // print file, SOL file, environment-by-species table, as named
  std::string iniFile;              // the initialization file the run reads, or empty
};

// A CON file that the run would refuse before naming its outputs gives the files named so far.
RunOutputs libraryRunOutputs(const std::string& conFile);

}  // namespace engine

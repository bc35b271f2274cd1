#pragma once
// The principal-coordinate scores as a data file in full format: one variable "Ax<a>" per
// axis, the samples numbered from 1 in input order, each score written as the shortest decimal
// that reads back as its single-precision value (the data files' shared rule), so the next
// analysis reads the scores in any units.
#include <string>
#include <vector>

#include "distord/core/PrincipalCoordinates.h"
#include "distord/core/Progress.h"

namespace distord {

struct OutputHeading {
  std::string inputPath;     // the first 35 characters go into the title line
  std::string distanceName;
};

inline constexpr const char* kWritingStage = "Writing the output file";

// Writes the file through a temporary file beside the target; the reason on failure, nothing
// written then. The progress is told the stage before the file is written and once more before
// it replaces the target, where a cancel still leaves no file.
std::string writePcoaOutput(const std::string& path, const OutputHeading& heading,
                            const PrincipalCoordinates& coordinates, const std::vector<std::string>& sampleNames,
                            Progress& progress);

}  // namespace distord

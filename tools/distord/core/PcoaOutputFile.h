#pragma once
// The principal-coordinate scores as a data file in full format: one variable "Ax<a>" per
// axis, the samples numbered from 1 in input order, each score written as the shortest decimal
// that reads back as its single-precision value (the data files' shared rule), so the next
// analysis reads the scores in any units.
#include <string>
#include <vector>

#include "PrincipalCoordinates.h"

namespace distord {

struct OutputHeading {
  std::string inputPath;     // the first 35 characters go into the title line
  std::string distanceName;
};

// Writes the file through a temporary file beside the target; the reason on failure, nothing
// written then.
std::string writePcoaOutput(const std::string& path, const OutputHeading& heading,
                            const PrincipalCoordinates& coordinates, const std::vector<std::string>& sampleNames);

}  // namespace distord

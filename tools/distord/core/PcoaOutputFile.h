#pragma once
// The principal-coordinate scores as a data file in full format: one variable "Ax<a>" per
// axis, the samples numbered from 1 in input order.
#include <string>
#include <vector>

#include "Outcome.h"
#include "PrincipalCoordinates.h"

namespace distord {

struct OutputHeading {
  std::string inputPath;     // the first 35 characters go into the title line
  std::string distanceName;
};

std::string pcoaOutputText(const OutputHeading& heading, const PrincipalCoordinates& coordinates,
                           const std::vector<std::string>& sampleNames);

// Writes the text through a temporary file beside the target.
platform::Outcome writePcoaOutput(const std::string& path, const std::string& text);

}  // namespace distord

#pragma once
// The principal-coordinate scores as a data file in full format: one variable "Ax<a>" per
// axis, the samples numbered from 1 in input order, each score written as the shortest decimal
// that reads back as the score computed (the data files' shared rule), so the next analysis
// reads the scores in any units. The title line says what the distances were and which
// correction they got.
#include <string>
#include <vector>

#include "distord/core/PrincipalCoordinates.h"
#include "dialogs/WorkProgress.h"

namespace distord {

struct OutputHeading {
  std::string inputPath;     // at most its first 35 bytes go into the title line
  std::string distanceName;  // empty: the distances were read from a matrix file
  bool lingoesCorrection = false;
};

// The title line, within the 80 columns a reader keeps: the path gives up its end where the
// rest needs the room, and is cut between whole letters (a letter keeps its accents).
std::string pcoaTitle(const OutputHeading& heading);

inline constexpr const char* kWritingStage = "Writing the output file";

// Writes the file through a temporary file beside the target; the reason on failure, nothing
// written then. The progress is told the stage before the file is written and once more before
// it replaces the target, where a cancel still leaves no file.
std::string writePcoaOutput(const std::string& path, const OutputHeading& heading,
                            const PrincipalCoordinates& coordinates, const std::vector<std::string>& sampleNames,
                            platform::WorkProgress& progress);

}  // namespace distord

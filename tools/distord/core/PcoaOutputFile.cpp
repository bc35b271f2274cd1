/*
 * Lays out the principal-coordinate scores as a table and writes it under a title fitted to a
 * line's width. The value field is settled before the output is opened, so a failure there returns
 * its reason with no file begun.
 */
#include "distord/core/PcoaOutputFile.h"

#include <algorithm>

#include "datafilewriter/DataFileWriter.h"
#include "files/SafeFileWriter.h"
#include "text/TextCuts.h"

namespace distord {
namespace {

constexpr std::size_t kTitleColumns = 80, kTitlePathBytes = 35;

}  // namespace

std::string pcoaTitle(const OutputHeading& heading) {
  const std::string start = heading.distanceName.empty() ? "PCoA from distance matrix file " : "PCoA from file ";
  std::string rest = heading.distanceName.empty() ? "" : ", " + heading.distanceName + " distances";
  if (heading.lingoesCorrection) rest += ", Lingoes correction";
  // The subtraction is unsigned, so the fixed words must stay within 80 bytes. With "Bray-Curtis"
  // and the correction they take 15 + 23 + 20 = 58, which leaves 22 for the path; without the
  // correction 42 are left and the limit of 35 holds.
  const std::size_t room = std::min(kTitlePathBytes, kTitleColumns - start.size() - rest.size());
  return start + heading.inputPath.substr(0, platform::wholeLettersWithin(heading.inputPath, room)) + rest;
}

std::string writePcoaOutput(const std::string& path, const OutputHeading& heading,
                            const PrincipalCoordinates& coordinates, const std::vector<std::string>& sampleNames,
                            platform::WorkProgress& progress) {
  progress.report(kWritingStage, 0.0);
  std::vector<std::string> axisNames;
  for (int a = 1; a <= coordinates.axes; ++a) axisNames.push_back("Ax" + std::to_string(a));
  // The table points to both name lists and its function refers to the scores, so all three must
  // outlive the write.
  const datafile::TableToWrite table{static_cast<int>(sampleNames.size()), coordinates.axes, &axisNames, &sampleNames,
                                     [&coordinates](int i, int a) { return coordinates.score(i, a); },
                                     datafile::Precision::Double};
  datafile::ValueField field;
  if (std::string error = datafile::valueFieldFor(table, field); !error.empty()) return error;
  platform::SafeFileWriter out(path);
  if (!out.isOpen()) return out.error();
  if (std::string error = datafile::writeFullFormat(out, pcoaTitle(heading), table, field); !error.empty()) return error;
  progress.report(kWritingStage, 1.0);
  if (const platform::Outcome written = out.commit(); !written) return written.reason();
  return {};
}

}  // namespace distord

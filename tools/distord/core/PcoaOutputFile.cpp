#include "distord/core/PcoaOutputFile.h"

#include "datafilewriter/DataFileWriter.h"
#include "datafilewriter/Printed.h"
#include "files/SafeFileWriter.h"

namespace distord {

std::string writePcoaOutput(const std::string& path, const OutputHeading& heading,
                            const PrincipalCoordinates& coordinates, const std::vector<std::string>& sampleNames,
                            Progress& progress) {
  progress.report(kWritingStage, 0.0);
  std::vector<std::string> axisNames;
  for (int a = 1; a <= coordinates.axes; ++a) axisNames.push_back("Ax" + std::to_string(a));
  const datafile::TableToWrite table{static_cast<int>(sampleNames.size()), coordinates.axes, &axisNames, &sampleNames,
                                     [&coordinates](int i, int a) { return static_cast<float>(coordinates.score(i, a)); }};
  datafile::ValueField field;
  if (std::string error = datafile::valueFieldFor(table, field); !error.empty()) return error;
  platform::SafeFileWriter out(path);
  if (!out.isOpen()) return out.error();
  const std::string title =
      formatting::printed("PCoA from file %.35s, %s distances", heading.inputPath.c_str(), heading.distanceName.c_str());
  if (std::string error = datafile::writeFullFormat(out, title, table, field); !error.empty()) return error;
  progress.report(kWritingStage, 1.0);
  if (const platform::Outcome written = out.commit(); !written) return written.reason();
  return {};
}

}  // namespace distord

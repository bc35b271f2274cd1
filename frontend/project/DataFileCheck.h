#pragma once
// What the front-end checks of a data file before trusting it: first as text, then through
// the reader library for its sizes and labels. Every failure is shown in a box.
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "project/DocumentServices.h"

namespace gradwin {

struct DataFileInfo {
  int nSamples = 0;  // the highest sample number
  int nVars = 0;
  std::vector<std::string> sampleLabels;  // 8 characters each, by sample number
  std::vector<std::string> varLabels;
  bool solutionFile = false;  // a SOL file read as data: it has no sample labels
};

// Lines no longer than the reader reads (fmtio::kMaxInputLine), no control characters but TABs
// the user accepts.
bool checkDataFileText(std::istream& in, const std::string& name, MessageBoxes* boxes);

// The file at path, shown in messages by name.
std::optional<DataFileInfo> readDataFileInfo(const std::filesystem::path& path, const std::string& name,
                                             const DocumentServices& services);

}  // namespace gradwin

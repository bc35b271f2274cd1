#pragma once
// The output files of a run as they stand in a folder, each as its file (inode) and its bytes,
// so that a file put in its place is told apart from the one left; for the tests that a run's
// outputs take their places together or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/EarlierOutputs.h"
#include "testing/TempFolder.h"

namespace runoutputs {

namespace fs = std::filesystem;

struct Stand {
  ino_t inode = 0;
  std::string text;
  bool operator==(const Stand&) const = default;
};
using Outputs = std::map<std::string, Stand>;

// The files of those names that are there.
inline Outputs outputsIn(const fs::path& folder, const std::vector<std::string>& names) {
  Outputs outputs;
  for (const std::string& name : names) {
    struct stat st {};
    if (::stat((folder / name).c_str(), &st) == 0) outputs[name] = {st.st_ino, testfolder::read(folder / name)};
  }
  return outputs;
}

// The names whose file was replaced, made or removed between the two.
inline std::vector<std::string> changed(const Outputs& before, const Outputs& after) {
  std::vector<std::string> names;
  for (const auto& [name, stand] : before)
    if (!after.contains(name) || after.at(name) != stand) names.push_back(name);
  for (const auto& [name, stand] : after)
    if (!before.contains(name)) names.push_back(name);
  return names;
}

// Whether a temporary of an output file is left in the folder.
inline bool holdsTemporaries(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".gradix-tmp-") != std::string::npos) return true;
  return false;
}

// The lines with which the print file of a stopped run ends, after its marker; empty when it
// holds none.
inline std::string stopReason(const std::string& print) {
  const std::string marker = "\n *** The run stopped:\n";
  const std::size_t at = print.rfind(marker);
  return at == std::string::npos ? std::string() : print.substr(at + marker.size());
}

// Whether a line of a CON file names the print file or the SOL file (in the engine's words or
// the front-end's): another answer there names other outputs, not a stop.
inline bool namesAnOutput(const std::string& line) {
  for (const char* comment : {"= print file", "= solution file", "= OUTPUT FILE", "= SOL.FILE"})
    if (line.find(comment) != std::string::npos) return true;
  return false;
}

// What a replay left: how it ended, what it said of its end (the console program's screen log
// and standard error, or the library's status line) and its outputs as they then stand.
struct Replay {
  int exitStatus = -1;
  std::string said;
  Outputs outputs;
};

// A run's outputs take their places together or not at all. A complete run replaces every
// earlier one; a stopped run leaves every one as it was (the same bytes in the same file) or
// replaces every one, its print file `printName` then ending with the reason of the stop,
// which the run said; nothing is left half-written in `folder`.
inline void expectOutputsOfOneRun(const fs::path& folder, const Outputs& before, const Replay& r,
                                  const std::string& printName) {
  EXPECT_FALSE(holdsTemporaries(folder));
  std::vector<std::string> replaced = changed(before, r.outputs), all;
  for (const auto& [name, stand] : before) all.push_back(name);
  std::sort(replaced.begin(), replaced.end());
  const std::string print = r.outputs.contains(printName) ? r.outputs.at(printName).text : std::string();
  if (r.exitStatus == 0) {
    EXPECT_EQ(replaced, all) << "a complete run";
    EXPECT_EQ(stopReason(print), "");
    return;
  }
  EXPECT_FALSE(r.said.empty()) << "a stopped run says why";
  if (replaced.empty()) return;
  EXPECT_EQ(replaced, all) << "a stopped run replaced some of the earlier outputs only";
  const std::string reason = stopReason(print);
  EXPECT_FALSE(reason.empty()) << "the print file of a stopped run ends without its reason:\n" << print;
  std::istringstream lines(reason);
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    EXPECT_NE(r.said.find(line), std::string::npos) << "the print file's reason \"" << line << "\" is not what the run said:\n"
                                                   << r.said;
  }
}

}  // namespace runoutputs

#pragma once
// Files of the suite's own, for the tests of the programs that name such a file before they
// replace it (KnownFiles.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/KnownFiles.h"
#include "tests/EarlierOutputs.h"
#include "testing/TempFolder.h"

namespace knownfiles {

struct Sample {
  const char* name;
  std::string text;
};

// Each as short as its writer makes it: the print file, SOL file and table of a run before, and
// the screen log and answer log as a run begins them.
inline const Sample kSamples[] = {
    {"valley.out", runoutputs::kEarlierPrint},
    {"valley.sol", runoutputs::kEarlierSol},
    {"SPEC_ENV.TAB", runoutputs::kEarlierTable},
    {"output.log",
     " Program GRADIX Version 1.0\n"
     " GRADIX performs (partial) (detrended) (canonical) correspondence analysis,\n"
     " principal components analysis and redundancy analysis.\n\n"
     " **** Current maximum dimensions (ask for long dialogue to change) ****\n"
     " Symbol            Maximum number of\n"
     " MMAX   =   25000 - samples\n"},
    {"valley.con", "     2 =  GRADIX 1: DO NOT CHANGE THIS LINE \n     1 =  long dialogue? \n  0 = changing maximum sizes?\n"},
};

// Writes every sample into `folder`; their paths.
inline std::vector<std::filesystem::path> writeSamples(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  for (const Sample& sample : kSamples) {
    paths.push_back(folder / sample.name);
    testfolder::write(paths.back(), sample.text);
  }
  return paths;
}

// A name chosen in a save dialog and what the save then says of it: a refusal, or the question
// before replacing the file (the other one empty).
struct SaveCase {
  std::string chosen;
  std::string refusal;
  std::string question;
  // What a message box shows of it, with the box's line ends.
  std::string shown() const {
    std::string text = refusal.empty() ? question : refusal;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
  }
};

// Writes GRADIX.INI and every sample into `folder`: the initialization file is refused, each
// sample asked about by what it is.
inline std::vector<SaveCase> saveCases(const std::filesystem::path& folder) {
  const std::string ini = (folder / "GRADIX.INI").string();
  testfolder::write(ini, "*GRADIX\n*ENDGRADIX\n");
  std::vector<SaveCase> cases = {{ini,
                                  "Cannot save as\r\n" + ini +
                                      "\r\nwhich is the initialization file GRADIX.INI, whose settings every analysis "
                                      "in its folder reads.\r\nChoose another name.",
                                  ""}};
  for (const std::filesystem::path& sample : writeSamples(folder)) {
    const std::string what = engine::knownFileText(sample);
    EXPECT_FALSE(what.empty()) << sample;
    cases.push_back({sample.string(), "", sample.string() + " already exists and is " + what + ". Do you want to replace it?"});
  }
  return cases;
}

}  // namespace knownfiles

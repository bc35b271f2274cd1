// Data files as the data tools save them, for the reader's fuzzers to start from:
// saved_tool_files EXAMPLES_FOLDER OUTPUT_FOLDER writes there pastgrad.dta (a spreadsheet table
// of the species data converted from the clipboard's text), merged.dta and merged-tab.dta
// (gradmerg's merge of the environmental data and the covariables, in both file types) and
// pcoa.dta (distord's principal coordinates of the species data). Each goes through the same
// code as the tool's own command, which tells its messages on standard error here.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "distord/core/Calculation.h"
#include "entries/graddat_api.h"
#include "merge/core/MergeRun.h"
#include "pastconv_api.h"
#include "pastgrad/core/ClipboardSave.h"

namespace {

// Tells every message on standard error and answers No: the outputs are new files.
struct StandardErrorPrompt final : platform::UserPrompt {
  void tell(const std::string& text, platform::MessageIcon) override { std::cerr << text << '\n'; }
  bool askYesNo(const std::string& text, platform::MessageIcon icon) override {
    tell(text, icon);
    return false;
  }
  bool askYesNoDefaultNo(const std::string& text, platform::MessageIcon icon) override { return askYesNo(text, icon); }
};

struct GivenTarget final : pastgrad::SaveDialogs {
  explicit GivenTarget(std::string path) : path(std::move(path)) {}
  std::optional<std::string> askTargetPath() override { return path; }
  std::optional<std::string> askTitle(const std::string& initial) override { return initial; }
  std::string path;
};

// The first samples of the species data as a spreadsheet copies them: labels in the first row
// and column, cells separated by tabs, a decimal value and an empty cell among them.
const char* const kCopiedTable =
    "\tGani.beb\tGani.fom\tGani.dac\tDare.rat\tCiru.det\n"
    "R01\t3\t0\t1\t\t2\n"
    "R02\t0\t4\t0.5\t1\t0\n"
    "R03\t2\t2\t0\t6\t1\n"
    "R04\t1\t0\t3\t0\t7\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " EXAMPLES_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path examples = std::filesystem::absolute(argv[1]), out = std::filesystem::absolute(argv[2]);
  StandardErrorPrompt prompt;
  bool saved = true;

  GivenTarget target((out / "pastgrad.dta").string());
  saved &= pastgrad::saveClipboardTable({true, kCopiedTable}, {}, target, prompt, {&pastgrd_convert_watched});

  for (const bool tabSeparated : {false, true}) {
    const merge::MergeRequest request{{(examples / "valley_env.dta").string(), (examples / "valley_cov.dta").string()},
                                      0, true, tabSeparated};
    const std::string path = (out / (tabSeparated ? "merged-tab.dta" : "merged.dta")).string();
    saved &= merge::runMerge(request, &_GRADDATD, prompt, [&path](bool) { return std::optional<std::string>(path); });
  }

  distord::DistordOptions options;
  options.inputPath = (examples / "valley_species.dta").string();
  options.outputPath = (out / "pcoa.dta").string();
  saved &= distord::calculate(options, &_GRADDATD, prompt).has_value();
  return saved ? 0 : 1;
}

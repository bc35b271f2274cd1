#pragma once
// The files an analysis of the project writes, in full: the print file beside the project,
// the project's SOL file and, as the initialization file that the engine will read there
// decides, the environment-by-species table: the run's own when it has environmental
// variables, else one without a table in the place of an earlier one. The project view lists
// them and Analyze asks the user's consent for the ones a received project must not write
// unasked.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/GivenConsent.h"
#include "files/WritePlace.h"
#include "services/MessageBoxes.h"
#include "io/OutputTarget.h"
#include "io/ProjectFiles.h"
#include "project/ProjectDocument.h"

namespace gradwin::run {

// The help topic of the question about the output files.
inline constexpr int kOutputFilesHelp = 3190;

struct ProjectOutputs {
  std::vector<engine::OutputTarget> files;  // names in full
  std::string iniFile;                      // the initialization file the run reads, or empty
  std::string tableIniFile;                 // the initialization file that names the table, or empty
  bool solutionTables = true;               // an output code sends a result table to the SOL file
  // What the run does to the table it opens (which `files` lists, to be checked, whatever it
  // does): writes its own; or, without environmental variables, replaces an earlier one by one
  // without a table, or writes nothing where none stands.
  enum class TableWrite { Own, WithoutResults, Nothing };
  TableWrite tableWrite = TableWrite::Own;
};

// `conFile`, when given, is the project's own file, which no output may be.
ProjectOutputs projectOutputs(const ProjectSettings& settings, const std::filesystem::path& projectFolder,
                              const std::filesystem::path& conFile = {});

// Every file the project at `conPath` reads or writes, in full, with its role: the CON file, the
// data files, the permutation file and the outputs. A project not saved yet (an empty path)
// names its files from the current folder, as it reads them, and has no CON file.
std::vector<engine::ProjectFile> projectFiles(const ProjectSettings& settings, const std::filesystem::path& conPath);

// The project view's lines, saying what goes where: "Writes its report to the log (by way of
// print file gradix.out)", as Analyze moves the print file into the log; "Writes SOL file
// x.sol", with "without result tables ..." when no output code sends one there; "Writes
// environment-by-species table SPEC_ENV.TAB", or "Replaces environment-by-species table
// SPEC_ENV.TAB by one without a table, ..." (names beside the project without their folder).
std::vector<std::string> outputLines(const ProjectOutputs& outputs, const std::filesystem::path& projectFolder);

// Before any question of a run, the outputs that it never writes, one line each naming it and
// why, as the engine stops on them: one of the run's own files (its data, its CON file, the
// initialization file, the permutation file, an output named before it), a file of another
// project open in the program (`others`), and what the engine never writes whoever names it
// (engine::outputRefusal: a file of another kind, a device, a folder, a link to no file).
// Empty when there is none.
std::vector<std::string> refusedOutputs(const ProjectSettings& settings, const std::filesystem::path& projectFolder,
                                        const std::filesystem::path& conFile,
                                        const std::vector<engine::ProjectFile>& others = {});

// Before a run: a name outside the project's folder or hidden is written only after the user
// answers Yes to a box that names every output file and each concern (No is its default). A file the user has just agreed to
// in a dialog, and that stands as it did, is no concern. Gives where each output lands, taken
// as the box was shown; nothing when the run may not go on.
struct AgreedOutput {
  std::string name;
  platform::WritePlace place;
};
std::optional<std::vector<AgreedOutput>> confirmRunOutputs(const ProjectDocument& doc, MessageBoxes& boxes,
                                                           const platform::GivenConsent& agreed = {});

// Why the run may not start now that an output's name leads elsewhere than when it was agreed
// to (a link re-pointed while the box was open), naming where it leads; empty when none does.
std::string movedOutputs(const std::vector<AgreedOutput>& outputs);

}  // namespace gradwin::run

#include "run/EngineRun.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "format/InputStream.h"
#include "run/CallbackDispatch.h"
#include "project/ConWriter.h"
#include "project/DesignBlock.h"
#include "run/EngineFailureText.h"
#include "files/GivenConsent.h"
#include "run/KeptReport.h"
#include "run/ProjectOutputs.h"
#include "project/ProjectValidation.h"
#include "run/SolutionFile.h"
#include "io/OutputTarget.h"

namespace gradwin::run {
namespace {

namespace fs = std::filesystem;

bool validated(ProjectDocument& doc, MessageBoxes& boxes) {
  if (doc.validate(true, true)) return true;
  boxes.showNumbered("Project settings not consistent", kBoxExclamation, 5200, 3090);
  return false;
}

// The questions before the report of an earlier run and a table of results are replaced;
// nothing when the run may go on.
std::optional<RunEnd> askAboutTable(const ProjectDocument& doc, MessageBoxes& boxes) {
  const ProjectOutputs outputs = projectOutputs(doc.settings(), doc.folder(), doc.path());
  // The run leaves no print file of its own behind (it goes into the log): one that stands is
  // another run's report.
  const fs::path printFile = besideProject(doc.settings().printFile, doc.folder());
  if (engine::classifyTarget(printFile, engine::OutputKind::PrintFile) != engine::TargetState::Absent &&
      boxes.show(printFileQuestion(platform::writeTargetOf(printFile.string(), doc.folder())),
                 kBoxYesNo | kBoxQuestion | kBoxDefaultNo, kOutputFilesHelp) != kButtonYes)
    return RunEnd::Declined;
  for (const engine::OutputTarget& file : outputs.files) {
    if (file.kind != engine::OutputKind::SpecEnvTable || !holdsResults(file.name, file.kind)) continue;
    const std::string question = tableOverwriteQuestion(platform::writeTargetOf(file.name, doc.folder()),
                                                        outputs.tableIniFile,
                                                        outputs.tableWrite == ProjectOutputs::TableWrite::WithoutResults);
    if (boxes.show(question, kBoxYesNo | kBoxQuestion | kBoxDefaultNo, kTableExistsHelp) != kButtonYes)
      return RunEnd::Declined;
  }
  return std::nullopt;
}

// Validation with the data files' counts as they are now, saving and the SOL-file and table
// questions;
// nothing when the run may go on. A SOL file renamed in its dialog is the user's agreed choice.
std::optional<RunEnd> prepareProject(ProjectDocument& doc, RunHost& host, MessageBoxes& boxes,
                                     platform::GivenConsent& renamed) {
  if (!validated(doc, boxes)) return RunEnd::Failed;
  if (DataFileStamps* stamps = host.dataFileStamps()) {
    // A data file that cannot be read again has said why in its box.
    const auto changedCounts = refreshDataFileCounts(doc, *stamps);
    if (!changedCounts) return RunEnd::Failed;
    for (const std::string& line : *changedCounts) host.logMessage(line);
    // Deletions and weights may now name samples or variables the files no longer have.
    if (!changedCounts->empty() && !validated(doc, boxes)) return RunEnd::Failed;
  }
  // An output that is never written stops the run before any question, and before the save
  // that would ask whether to replace the project's file.
  if (const auto refused = refusedOutputs(doc.settings(), doc.folder(), doc.path(), host.otherProjectsFiles());
      !refused.empty()) {
    std::string text = "The analysis cannot write its output files:";
    for (const std::string& line : refused) text += "\r\n" + line;
    boxes.show(text, kBoxOk | kBoxExclamation, kOutputFilesHelp);
    return RunEnd::Failed;
  }
  doc.setDirty();
  // A save that failed must not let the engine replay the CON file of an earlier save; the
  // save has shown its own box, so only a project without any file needs one here.
  const bool saved = host.saveProject();
  std::error_code error;
  if (doc.path().empty() || !fs::exists(doc.path(), error)) {
    boxes.showNumbered("Cannot find the project file", kBoxExclamation, 5201, 3091);
    return RunEnd::Failed;
  }
  if (!saved) return RunEnd::Failed;
  // Every run replaces the results of an earlier one, by its own or, when its output codes
  // send nothing to the SOL file, by none.
  const fs::path sol = besideProject(doc.settings().solFile, doc.folder());
  if (doc.settings().solFile.empty() || !solutionHasResults(sol)) return askAboutTable(doc, boxes);
  switch (boxes.show(overwriteQuestion(platform::writeTargetOf(sol.string(), doc.folder())),
                     kBoxYesNoCancel | kBoxQuestion | kBoxDefaultNo, 3092)) {
    case kButtonYes:
      return askAboutTable(doc, boxes);
    case kButtonNo: {
      const auto chosen = host.renameSolutionFile(sol);
      if (!chosen) return RunEnd::Declined;
      renamed = platform::GivenConsent(*chosen);
      doc.settings().solFile = nameInProject(*chosen, doc.folder());
      doc.setDirty();
      if (!host.saveProject()) return RunEnd::Failed;
      return askAboutTable(doc, boxes);
    }
    default:
      return RunEnd::Declined;
  }
}

// The tests of a selection whose steps the user answers run the count the windows hold: the
// engine takes it from the call, and no line of the CON file keeps it. The log says which.
std::optional<std::string> callersTestsLine(const ProjectSettings& s) {
  if (!s.forwardSelection || s.autoSelection || !s.permutationTest) return std::nullopt;
  return "Forward selection: each test runs " + std::to_string(s.nPermutations) + " permutations under the " +
         (s.reducedModel ? "reduced" : "full") + " model (a number the project file does not keep)\n";
}

EngineOutcome callLoaded(ProjectDocument& doc, const fs::path& folder, RunHost& host, EngineBinding& engine,
                         const std::vector<AgreedOutput>& agreed) {
  engine.setCallbacks(&engineCallbacks());
  // The engine opens each output only where it led when the user agreed to the run.
  for (const AgreedOutput& output : agreed) engine.agreeOutput(output.name, output.place);
  const int permutations = signedPermutations(doc.settings());
  const std::string conPath = doc.path().string();
  // The engine writes its print file in the current folder: the project's.
  std::error_code error;
  fs::current_path(folder, error);
  const EngineOutcome outcome = host.runEngine([&] { return callEngine(engine, conPath, permutations); });
  engine.setCallbacks(nullptr);
  return outcome;
}

std::string systemMessage(int code) { return std::strerror(code); }

// What the print file's entry said before the call: a file left by an earlier run that
// stopped before reading it is not this call's report.
struct PrintFileStamp {
  bool exists = false;
  fs::file_time_type written{};
  std::uintmax_t size = 0;
  bool operator==(const PrintFileStamp&) const = default;
};

PrintFileStamp stampOf(const fs::path& file) {
  std::error_code error;
  PrintFileStamp stamp;
  stamp.written = fs::last_write_time(file, error);
  if (error) return {};
  stamp.size = fs::file_size(file, error);
  stamp.exists = !error;
  return stamp;
}

// What the engine's print file says of a complete run that wrote no result table.
constexpr std::string_view kNoResultTablesNotice = " *** No result tables written";

// Moves the print file into the log; its result is the run's, and a run whose print file says
// that it wrote no result table is no plain success. A file the call did not write counts as
// missing and stays where it is; a report the log did not take is kept under a name of its own
// beside the project.
RunEnd logPrintFile(const fs::path& printFile, const fs::path& project, bool written, bool succeeded, RunHost& host,
                    MessageBoxes& boxes) {
  fmtio::InputStream in;
  if (written) in.open(printFile.string());
  if (!written || !in.is_open()) {
    if (succeeded)
      boxes.showNumbered("Error opening " + printFile.filename().string() + ":\r\n" +
                             (written ? in.error() : systemMessage(ENOENT)),
                         kBoxExclamation, 5207, 3098);
    return RunEnd::Failed;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.failed()) {
    boxes.showNumbered(printFile.string() + ":\r\n" + in.error(), kBoxExclamation, 5209, 3100);
    return RunEnd::Failed;
  }
  in.close();
  const RunEnd end = !succeeded                                                    ? RunEnd::Failed
                     : text.find(kNoResultTablesNotice) != std::string::npos ? RunEnd::SucceededWithoutTables
                                                                                   : RunEnd::Succeeded;
  const std::string cannotLog = "Cannot log the GRADIX output:\r\n";
  const bool empty = text.empty();
  if (!empty && !host.appendEngineOutput(std::move(text))) {
    const std::optional<fs::path> kept = keepReport(printFile, project);
    boxes.showNumbered(cannotLog + "the report is kept in " +
                           (kept ? kept->string() : printFile.string() + ", which the next Analyze replaces"),
                       kBoxExclamation, 5210, 3101);
    return end;
  }
  if (empty) boxes.showNumbered(cannotLog + printFile.string() + " is empty", kBoxExclamation, 5210, 3101);
  std::error_code error;
  fs::remove(printFile, error);
  return end;
}

}  // namespace

std::string overwriteQuestion(const platform::WriteTarget& solFile) {
  return "Solution file used in this project\r\n" + platform::nameWithLink(solFile) +
         "\r\n already exists - overwrite it?";
}

std::string printFileQuestion(const platform::WriteTarget& printFile) {
  return "Print file\r\n" + platform::nameWithLink(printFile) +
         "\r\n already exists, the report of an earlier run. This analysis writes its own report there, moves it "
         "into the log and removes the file - overwrite it?";
}

std::string tableOverwriteQuestion(const platform::WriteTarget& table, const std::string& iniFile, bool withoutResults) {
  return std::string(withoutResults ? "Environment-by-species table, which this analysis without environmental "
                                      "variables replaces by one without a table\r\n"
                                    : "Environment-by-species table written by this analysis\r\n") +
         platform::nameWithLink(table) + (iniFile.empty() ? "" : " (named by " + iniFile + ")") +
         "\r\n already exists - overwrite it?";
}

RunEnd runEngine(ProjectDocument& doc, RunHost& host, EngineLoader& loader) {
  MessageBoxes* boxes = doc.services().boxes;
  if (!boxes) return RunEnd::Failed;
  platform::GivenConsent renamed;
  if (const auto stopped = prepareProject(doc, host, *boxes, renamed)) return *stopped;
  const auto agreed = confirmRunOutputs(doc, *boxes, renamed);
  if (!agreed) return RunEnd::Declined;

  EngineLoad load = loader.load();
  if (load.state == EngineLoad::State::NotLoaded) {
    boxes->showNumbered(std::string("Error loading ") + kEngineLibraryName + ":\r\n" + load.error, kBoxExclamation, 5202,
                        3093);
    return RunEnd::Failed;
  }
  if (load.state == EngineLoad::State::NoEntry) {
    boxes->showNumbered(std::string("Error initializing ") + kEngineLibraryName, kBoxExclamation, 5203, 3094);
    return RunEnd::Failed;
  }
  // The library writes what it is told: a name re-pointed since the user agreed is not run.
  if (const std::string moved = movedOutputs(*agreed); !moved.empty()) {
    boxes->show(moved, kBoxOk | kBoxExclamation, kOutputFilesHelp);
    return RunEnd::Failed;
  }
  const fs::path folder = doc.path().parent_path();
  const fs::path printFile = besideProject(doc.settings().printFile, folder);
  const PrintFileStamp before = stampOf(printFile);
  if (const auto line = callersTestsLine(doc.settings())) host.logMessage(*line);
  const EngineOutcome outcome = callLoaded(doc, folder, host, *load.engine, *agreed);
  load.engine.reset();
  const PrintFileStamp after = stampOf(printFile);
  const bool written = after.exists && !(after == before);

  if (outcome.status != 0) {
    const bool exception = outcome.status == kExceptionStatus;
    boxes->showNumbered(engineFailureText(outcome.status, outcome.message), kBoxExclamation, exception ? 5205 : 5204,
                        exception ? 3096 : 3095);
  }
  return logPrintFile(printFile, doc.path(), written, outcome.status == 0, host, *boxes);
}

}  // namespace gradwin::run

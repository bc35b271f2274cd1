#include "EngineRun.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "CallbackDispatch.h"
#include "ConWriter.h"
#include "DesignBlock.h"
#include "FailureText.h"
#include "ProjectValidation.h"
#include "SolutionFile.h"

namespace gradwin::run {
namespace {

namespace fs = std::filesystem;

// Validation, saving and the SOL-file question; false when the run must not go on.
bool prepareProject(ProjectDocument& doc, RunHost& host, MessageBoxes& boxes) {
  if (!doc.validate(true, true)) {
    boxes.showNumbered("Project settings not consistent", kBoxExclamation, 5200, 3090);
    return false;
  }
  doc.setDirty();
  host.saveProject();
  std::error_code error;
  if (doc.path().empty() || !fs::exists(doc.path(), error)) {
    boxes.showNumbered("Cannot find the project file", kBoxExclamation, 5201, 3091);
    return false;
  }
  const fs::path sol = besideProject(doc.settings().solFile, doc.folder());
  if (doc.settings().solFile.empty() || !solutionHasResults(sol)) return true;
  switch (boxes.show(kOverwriteQuestion, kBoxYesNoCancel | kBoxQuestion, 3092)) {
    case kButtonYes:
      return true;
    case kButtonNo: {
      const auto renamed = host.renameSolutionFile(doc.settings().solFile);
      if (!renamed) return false;
      doc.settings().solFile = *renamed;
      doc.setDirty();
      host.saveProject();
      return true;
    }
    default:
      return false;
  }
}

EngineOutcome callLoaded(ProjectDocument& doc, const fs::path& folder, RunHost& host, EngineBinding& engine) {
  engine.setCallbacks(&engineCallbacks());
  const int permutations = signedPermutations(doc.settings());
  const std::string conPath = fs::absolute(doc.path()).string();
  // The engine writes its print file in the current folder: the project's.
  std::error_code error;
  fs::current_path(folder, error);
  const EngineOutcome outcome = host.runEngine([&] { return callEngine(engine, conPath, permutations); });
  engine.setCallbacks(nullptr);
  return outcome;
}

std::string systemMessage(int code) { return std::strerror(code); }

// Moves the print file into the log; its result is the run's.
bool logPrintFile(const fs::path& printFile, bool succeeded, RunHost& host, MessageBoxes& boxes) {
  std::ifstream in(printFile, std::ios::binary);
  if (!in) {
    const int code = errno;
    if (succeeded)
      boxes.showNumbered(std::string("Error opening ") + kPrintFileName + ":\r\n" + systemMessage(code), kBoxExclamation,
                         5207, 3098);
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    boxes.showNumbered(systemMessage(errno), kBoxExclamation, 5209, 3100);
    return false;
  }
  in.close();
  const bool empty = text.empty();
  if (empty || !host.appendEngineOutput(std::move(text)))
    boxes.showNumbered("Cannot log the GRADIX output", kBoxExclamation, 5210, 3101);
  std::error_code error;
  fs::remove(printFile, error);
  return succeeded;
}

}  // namespace

bool runEngine(ProjectDocument& doc, RunHost& host, EngineLoader& loader) {
  MessageBoxes* boxes = doc.services().boxes;
  if (!boxes) return false;
  if (!prepareProject(doc, host, *boxes)) return false;

  EngineLoad load = loader.load();
  if (load.state == EngineLoad::State::NotLoaded) {
    boxes->showNumbered(std::string("Error loading ") + kEngineLibraryName + ":\r\n" + load.error, kBoxExclamation, 5202,
                        3093);
    return false;
  }
  if (load.state == EngineLoad::State::NoEntry) {
    boxes->showNumbered(std::string("Error initializing ") + kEngineLibraryName, kBoxExclamation, 5203, 3094);
    return false;
  }
  const fs::path folder = fs::absolute(doc.path()).parent_path();
  const EngineOutcome outcome = callLoaded(doc, folder, host, *load.engine);
  load.engine.reset();

  if (outcome.status != 0) {
    const bool exception = outcome.status == kExceptionStatus;
    boxes->showNumbered(engineFailureText(outcome.status, outcome.message), kBoxExclamation, exception ? 5205 : 5204,
                        exception ? 3096 : 3095);
  }
  return logPrintFile(folder / kPrintFileName, outcome.status == 0, host, *boxes);
}

}  // namespace gradwin::run

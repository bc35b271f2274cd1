#include "dll/LibraryRun.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "driver/AnalysisDriver.h"
#include "Engine.h"
#include "core/EngineStop.h"
#include "startup/OpeningDialogue.h"
#include "files/WritePlace.h"
#include "io/OutputTarget.h"
#include "io/RunLock.h"

namespace engine {
namespace {

constexpr int kConFileStatus = 33;
constexpr const char* kConFileMessage = "Cannot open specified .CON file:";

void runAnalyses(Engine& engine, const std::string& conFile) {
  // An empty name would make the opening dialogue ask for the answer source.
  if (conFile.empty()) engine.fail(kConFileStatus, kConFileMessage);
  if (conFile.size() > kMaxFileName) engine.fail(kConFileStatus, "CON file name longer than 255 characters");
  startDlg(engine, conFile);
  engine.carveWorkArray();
  driver(engine);
}

}  // namespace

LibraryOutcome runLibrary(const std::string& conFile, CallerBridge& caller, std::ostream& screen) {
  std::istringstream noKeyboard;  // the library never reads its host's standard input
  Engine engine(EngineBuild::Library, noKeyboard, screen);
  engine.setCaller(caller);
  // One run at a time writes the project's outputs, whoever calls.
  const std::string fullCon = conFile.empty() ? std::string() : fullName(conFile, ".");
  const RunLock lock(conFile.empty() ? std::string(".") : std::filesystem::path(fullCon).parent_path().string(), fullCon);
  if (!lock.refusal().empty()) return {kNoCodeStatus, lock.refusal().substr(1)};
  LibraryOutcome outcome;
  try {
    runAnalyses(engine, conFile);
  } catch (const EngineStop& stop) {
    outcome = {stop.status() != 0 ? stop.status() : kNoCodeStatus, stop.what()};
    engine.stopped(outcome.message);
  } catch (const std::exception& error) {
    // Nothing may unwind into a C caller: an unforeseen error is a failure without a code.
    outcome = {kNoCodeStatus, std::string("Unexpected error in GRADIX: ") + error.what()};
    engine.stopped(outcome.message);
  }
  // A print or SOL file that could not be written is no success, and says which and why.
  const std::string unwritten = engine.closeFiles();
  if (outcome.status == 0 && !unwritten.empty())
    outcome = {kNoCodeStatus, unwritten.substr(1, unwritten.find('\n') - 1)};
  screen.flush();
  // The caller's agreed places hold for this run only.
  platform::forgetAgreedPlaces();
  return outcome;
}

}  // namespace engine

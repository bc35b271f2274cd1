#pragma once
// One engine run: every setting, file and array of the run lives here, made afresh for
// each run, so that one process can run many analyses one after another.
#include <iosfwd>
#include <string>
#include <vector>
#include <string_view>

#include "core/CallerBridge.h"
#include "io/Console.h"
#include "dialogue/Dialogue.h"
#include "core/EngineBuild.h"
#include "core/EngineSettings.h"
#include "startup/IniFile.h"
#include "core/MaxDimensions.h"
#include "io/OpenFile.h"
#include "permutation/PermutationState.h"
#include "core/WorkPartition.h"

namespace engine {

// Where an automated run writes its screen, in the current folder.
inline constexpr const char* kAutomatedScreenLog = "output.log";

struct EngineFiles {
  OpenedFile print;
  OpenedFile sol;
  OpenedFile specEnv;  // the environment-by-species table, when the SOL level asks for it
};

class Engine {
  // Whoever started the run; see caller().
  static NoCaller noCaller_;
  CallerBridge* caller_ = &noCaller_;

 public:
  Engine(EngineBuild build, std::istream& keyboard, std::ostream& screen);

  // A failure of the library build: the status and message go back to the caller.
  [[noreturn]] void fail(int status, std::string_view message);
  // A line to the print file, when it is open.
  void print(std::string_view line);
  void printText(std::string_view formatted);
  // Formatted text to both the screen and the print file.
  void showAndPrint(std::string_view formatted);

  // A dialogue step that may yet be refused: its answer lines and print-file text are held
  // until it is accepted (kept) or refused (dropped), so that a refused answer leaves no
  // trace and a recorded CON file replays to the same run. Steps nest.
  void holdAnswers();
  void keepAnswers();
  void dropAnswers();

  // Divides the work array by the settled dimensions; stops when they do not fit. The data
  // arrays of the run are then held to the capacities of its regions.
  void carveWorkArray();
  // What the named file already is to this run ("print file" ...), or empty.
  std::string roleOfFile(const std::string& name) const;
  // Passes what was written on to the output files, which stay beside the files they
  // replace; while the answers come from the terminal, each is put in its place as well.
  void flushFiles();
  // Puts a complete copy of each output file in its place, while the run goes on; a file
  // that cannot be written is named on the screen then, once, with the system's reason.
  // Nothing is put in place before the run's results begin.
  void publishFiles();
  // The run's result tables are being written: from here its output files take the places of
  // the earlier ones. A run that stops before leaves every earlier output as it was.
  void beginResults() { resultsBegun_ = true; }
  bool resultsBegun() const { return resultsBegun_; }
  // Closes the output files and the answer log at the end of a run, each then taking the
  // place of the earlier file of its name. Each file that could not be written is named,
  // with the system's reason, in the returned lines and on the screen unless it was already
  // (the earlier file then stays); empty when every file was written.
  std::string closeFiles();

  // Whoever started the run: the library's caller; nobody in the console build.
  CallerBridge& caller() { return *caller_; }
  void setCaller(CallerBridge& caller) { caller_ = &caller; }

  EngineSettings settings;
  MaxDimensions dims;
  Console console;
  Dialogue dialogue;
  EngineFiles files;
  IniResult ini;
  WorkPartition partition;
  PermutationState permutation;

 private:
  std::vector<std::string> heldPrint_;
  bool resultsBegun_ = false;
};

}  // namespace engine

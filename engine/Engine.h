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
  // Puts a complete copy of each output file in its place, all of them together, while the run
  // goes on; when one cannot be written, none is, then or later (each keeps what is in its
  // place), and the file is named on the screen then, once, with the system's reason. Nothing
  // is put in place before the run's results begin.
  void publishFiles();
  // The run's result tables are being written: from here its output files take the places of
  // the earlier ones. A run that stops before leaves every earlier output as it was.
  void beginResults() { resultsBegun_ = true; }
  bool resultsBegun() const { return resultsBegun_; }
  // The run stopped for `reason` (the stop's message): before its results, its output files
  // are dropped, so that the earlier ones (the last good results) stay whole; after, the
  // print file ends with the reason.
  void stopped(std::string_view reason);

  // The end of a run, in three steps, so that the print file, the SOL file and the
  // environment-by-species table take their places together or not at all (with the screen
  // log of an unattended run, which the console program readies between the steps).
  // First each is put on the disk, an earlier output that the run wrote nothing to being
  // replaced by one without results (said on the screen and in the print file). When one
  // cannot be written, none takes its place: the returned lines name each that failed, with
  // the system's reason, and the others that stay as they were (on the screen unless they
  // were); empty when all are ready.
  std::string readyOutputs();
  // Drops the output files still held, because the screen log `name` that tells of them could
  // not be written: the line that names them (they stay as they were), or empty.
  std::string dropOutputs(const std::string& name);
  // Puts the output files in their places and closes the answer log, which takes the place
  // of the earlier file of its name. Each file that could not be written is named, with the
  // system's reason, in the returned lines and on the screen unless it was already; empty
  // when every file was written.
  std::string closeFiles();

  // Whoever started the run: the library's caller; nobody in the console build.
  CallerBridge& caller() { return *caller_; }
  void setCaller(CallerBridge& caller) { caller_ = &caller; }

  EngineSettings settings;
  MaxDimensions dims;
  // Where the sizes of the variables were changed, in a replayed file ("line 6 of run.con"); a
  // stop for their room names it (RoomStop.h). Empty when they were typed or kept.
  std::string sizesPlace;
  Console console;
  Dialogue dialogue;
  EngineFiles files;
  IniResult ini;
  WorkPartition partition;
  PermutationState permutation;

 private:
  // The output files of the run that are open for writing, in the order they are closed.
  std::vector<OpenedFile*> resultFiles();
  // Drops the output files still open; the earlier files (or the copies last put in place
  // together) stay.
  void dropResultFiles();
  // The lines that name each file of `files` that could not be written, then the others,
  // which stay as they were; each told on the screen once.
  std::string outputFailures(const std::vector<OpenedFile*>& files);

  std::vector<std::string> heldPrint_;
  bool resultsBegun_ = false;
  bool readied_ = false;        // readyOutputs has run
  bool outputsFailed_ = false;  // an output file could not be written: none takes its place
  bool othersTold_ = false;     // that the other outputs stay as they were is on the screen
  std::string stopReason_;      // of a run that stopped after its results began
};

}  // namespace engine

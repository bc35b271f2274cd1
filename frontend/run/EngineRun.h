#pragma once
// The Analyze command's run of the engine on a project: validate and save the project,
// protect a SOL file and an environment-by-species table that hold results, load the engine library for the call, run the
// engine with the front-end's callbacks, report a failure with the engine's own message and
// move the engine's print file into the project's log.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run/DataFileCounts.h"
#include "run/EngineCall.h"
#include "run/EngineLoader.h"
#include "io/ProjectFiles.h"
#include "project/ProjectDocument.h"
#include "services/RunEnd.h"
#include "files/WriteTarget.h"

namespace gradwin::run {

// The question before a SOL file that holds results is replaced; it names the file, and for a
// link the file the run would replace.
std::string overwriteQuestion(const platform::WriteTarget& solFile);

// The question before the print file of an earlier run is replaced: the run moves its own
// report into the log and removes the file.
std::string printFileQuestion(const platform::WriteTarget& printFile);

// The help topic of the question before an environment-by-species table is replaced.
inline constexpr int kTableExistsHelp = 3191;

// The question before an environment-by-species table that holds results is replaced, by the
// run's own or, `withoutResults`, by one without a table: in a folder of several projects it
// may be another's. It names the file as the SOL file's question does, and the initialization
// file that named it, if any.
std::string tableOverwriteQuestion(const platform::WriteTarget& table, const std::string& iniFile, bool withoutResults);

// What the run needs of the application.
class RunHost {
 public:
  virtual ~RunHost() = default;
  // The application's save command; for an untitled project it asks for a name first.
  // False when the project was not saved (the save has said why, or the user cancelled).
  virtual bool saveProject() = 0;
  // The "Rename Solution File" dialog, opened in the folder of `current` (the SOL file as the
  // project resolves its name) and proposing its name; none when the user cancelled it. The
  // dialog refuses the files of the projects open in the program (this one's included) and asks
  // the question of every write: the run does not ask it again of the name chosen.
  virtual std::optional<std::string> renameSolutionFile(const std::filesystem::path& current) = 0;
  // Runs the call off the user-interface thread with the callback table answered on it,
  // input blocked and, when the settings ask for it, the progress box shown.
  virtual EngineOutcome runEngine(const std::function<EngineOutcome()>& call) = 0;
  // Hands the print file's text to the project's log; false when the log did not take it.
  virtual bool appendEngineOutput(std::string text) = 0;
  // A timed line in the project's log.
  virtual void logMessage(const std::string& text) = 0;
  // The project's data files as they were when it read their counts; null: the run does not
  // count them again.
  virtual DataFileStamps* dataFileStamps() = 0;
  // The files of the other projects open in the program, which the run does not write.
  virtual std::vector<engine::ProjectFile> otherProjectsFiles() { return {}; }
};

RunEnd runEngine(ProjectDocument& doc, RunHost& host, EngineLoader& loader);

}  // namespace gradwin::run

#pragma once
// What the shell needs of an open project document: its path and title, the values its
// summary shows, saving under a path, the setup wizard, the engine run and its
// forward-selection summary. The project model's document is adapted to it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ProjectSummary.h"
#include "io/ProjectFiles.h"
#include "services/RunEnd.h"

class QWidget;

namespace gradwin {

class ProjectPort {
 public:
  virtual ~ProjectPort() = default;

  // Empty for an untitled project.
  virtual std::string path() const = 0;
  // The file name of the path; empty for an untitled project.
  virtual std::string title() const = 0;
  virtual bool dirty() const = 0;
  // Whether the record passes the quiet validation that saving needs.
  virtual bool consistent() = 0;
  virtual ProjectSummaryInput summaryInput() const = 0;
  // The files the project reads and writes, in full, with their roles: never the name of its log.
  virtual std::vector<engine::ProjectFile> ownFiles() const = 0;

  // Gives the document the path and writes it; false when writing failed (the document
  // keeps its old path then).
  virtual bool saveAs(const std::string& path) = 0;
  // Whether another window or program saved over the file at `path` since this project read
  // or wrote it there.
  virtual bool changedOnDisk(const std::string& path) const = 0;
  // Why a save to `path` is refused, naming where it leads (a link planted at the name the
  // project was opened or saved under, a FIFO, a read-only file); empty when it may go on.
  virtual std::string saveRefusal(const std::string& path) const = 0;
  // True, having said why in a box, for a name that no save may take (a file of an open project).
  using NameRefusal = std::function<bool(const std::string& path)>;
  enum class WizardEnd { Cancelled, Finished, FinishedNeedsName };
  // Runs the setup wizard over the project record; Cancel leaves the record as it was.
  // FinishedNeedsName: the project is consistent but has no file yet, so the user names it. The
  // SOL file's save dialog refuses the names `refusedSolution` refuses.
  virtual WizardEnd runSetupWizard(QWidget* parent, const NameRefusal& refusedSolution) = 0;
  // What a run needs of the windows around the project.
  struct RunHost {
    QWidget* parent = nullptr;  // its window owns every box and dialog of the run
    bool showProgressBox = true;
    std::function<bool()> save;  // the program's Save command on this project; false: not saved
    std::function<bool(std::string)> appendEngineOutput;  // the engine's report into the log; false: not taken
    std::function<void(const std::string&)> logMessage;  // a timed line in the log
    NameRefusal refusedName;  // Rename Solution File refuses these names
    // The files of the other projects open in the program, which the run does not write.
    std::function<std::vector<engine::ProjectFile>()> otherProjectsFiles;
  };
  // Runs the engine on the saved project, its report going to the log.
  virtual RunEnd analyze(const RunHost& host) = 0;
  // The forward-selection summary of the engine report the log keeps (none before a run).
  virtual void showSelectionSummary(QWidget* parent, const std::optional<std::string>& engineReport) = 0;
  // Whether the graphing program can open the project: it is complete and its file and its
  // solution file are on disk. Says why not in a box.
  virtual bool readyForGrapher() = 0;
};

}  // namespace gradwin

#pragma once
// The project model's document as the shell sees it: the CON file read when the project
// opens, the summary from its record, saving, the setup wizard and the engine run.
#include <QWidget>
#include <functional>
#include <memory>

#include "run/DataFileCounts.h"
#include "services/FailureLoggingBoxes.h"
#include "services/MessageBoxes.h"
#include "project/ProjectDocument.h"
#include "app/ProjectPort.h"
#include "app/ProjectSource.h"
#include "project/GradwinReaderLibrary.h"

namespace gradwin {

class ConDocumentProject : public ProjectPort {
 public:
  // Reads the project file (none for an empty path). `boxes`, `progress` and `reader`
  // outlive the project; `help` opens a help context.
  ConDocumentProject(const std::string& path, MessageBoxes& boxes, ProgressBox* progress, ReaderLibrary* reader,
                     std::function<void(int)> help);

  // False when the file could not be read, its data files loaded or the result validated;
  // such a project gets no window (a save would write a partly read record over the file).
  bool opened() const { return opened_; }

  std::string path() const override { return doc_.path().string(); }
  std::string title() const override { return doc_.path().filename().string(); }
  bool dirty() const override { return doc_.dirty(); }
  bool consistent() override { return doc_.validate(false, false); }
  ProjectSummaryInput summaryInput() const override;
  std::vector<engine::ProjectFile> ownFiles() const override;
  bool saveAs(const std::string& path) override;
  bool changedOnDisk(const std::string& path) const override { return doc_.changedOnDisk(path); }
  std::string saveRefusal(const std::string& path) const override { return doc_.saveRefusal(path); }
  WizardEnd runSetupWizard(QWidget* parent, const NameRefusal& refusedSolution) override;
  RunEnd analyze(const RunHost& host) override;
  void showSelectionSummary(QWidget* parent, const std::optional<std::string>& engineReport) override;
  bool readyForGrapher() override;

 private:
  FailureLoggingBoxes boxes_;  // the document's: a run's failures go into the log too
  ProjectDocument doc_;
  std::function<void(int)> help_;
  run::DataFileStamps dataFiles_;  // as the project last read their counts
  std::optional<ProjectDocument::Clock::time_point> lastSuccessfulRun_;
  bool opened_ = false;
};

}  // namespace gradwin

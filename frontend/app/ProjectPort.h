#pragma once
// What the shell needs of an open project document: its path and title, the values its
// summary shows, saving under a path, and the setup wizard. The project model's document
// is adapted to it.
#include <string>

#include "ProjectSummary.h"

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
  virtual ProjectSummaryInput summaryInput() const = 0;

  // Gives the document the path and writes it; false when writing failed (the document
  // keeps its old path then).
  virtual bool saveAs(const std::string& path) = 0;
  enum class WizardEnd { Cancelled, Finished, FinishedNeedsName };
  // Runs the setup wizard over the project record; Cancel leaves the record as it was.
  // FinishedNeedsName: the project is consistent but has no file yet, so the user names it.
  virtual WizardEnd runSetupWizard(QWidget* parent) = 0;
  // Runs the engine on the saved project, its report going to the log; true on success.
  virtual bool analyze(QWidget* parent) = 0;
  // Whether the graphing program can open the project: it is complete and its file and its
  // solution file are on disk. Says why not in a box.
  virtual bool readyForGrapher() = 0;
};

}  // namespace gradwin

#pragma once
// The project's Analyze and forward-selection summary commands, for the application.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runui/ControlHelp.h"
#include "io/ProjectFiles.h"
#include "run/DataFileCounts.h"
#include "project/ProjectDocument.h"
#include "services/RunEnd.h"

namespace gradwin::runui {

struct AnalyzeServices {
  QWidget* mainWindow = nullptr;  // parent of the boxes and dialogs; null: none are shown
  bool showProgressBox = true;    // the "ShowProgressBox" setting
  // The application's Save command on the project (it asks for a name first for an
  // untitled project); false when the project was not saved.
  std::function<bool()> saveProject;
  // The log's AppendEngineOutput: takes the engine's whole print file; false when the log did
  // not take it.
  std::function<bool(std::string)> appendEngineOutput;
  std::function<void(const std::string&)> logMessage;  // a timed line in the project's log
  // True, having said why, for a name Rename Solution File may not take (a file of a project open
  // in the program); none: every name is taken.
  std::function<bool(const std::string&)> refusedSolutionName;
  // The project's data files as it last read their counts; null: not counted again.
  run::DataFileStamps* dataFileStamps = nullptr;
  // The files of the other projects open in the program, which the run does not write.
  std::function<std::vector<engine::ProjectFile>()> otherProjectsFiles;
  DialogHelp help;  // the Help buttons' topics and the controls' pop-up topics
};

// Runs the engine library on the project (validate, save, SOL-file question, the run with
// its progress box and dialogs, failure box, print file into the log). The project's
// message boxes are the document's.
RunEnd analyzeProject(ProjectDocument& doc, const AnalyzeServices& services);

// The forward-selection summary of the engine report the log keeps (none before a run).
void showSelectionSummary(const ProjectDocument& doc, const std::optional<std::string>& engineReport,
                          const AnalyzeServices& services);

}  // namespace gradwin::runui

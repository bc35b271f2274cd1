#pragma once
// The engine run's host in the program: the application's save command and log, the file
// dialog that renames the SOL file, and the engine call on a worker thread with the
// progress box and the dialogs answering its callbacks.
#include <vector>

#include "io/ProjectFiles.h"
#include "runui/Analyze.h"
#include "run/EngineRun.h"

namespace gradwin::runui {

class DialogRunHost : public run::RunHost {
 public:
  DialogRunHost(const AnalyzeServices& services, MessageBoxes& boxes) : services_(services), boxes_(boxes) {}

  bool saveProject() override;
  std::optional<std::string> renameSolutionFile(const std::filesystem::path& current) override;
  run::EngineOutcome runEngine(const std::function<run::EngineOutcome()>& call) override;
  bool appendEngineOutput(std::string text) override;
  void logMessage(const std::string& text) override;
  run::DataFileStamps* dataFileStamps() override { return services_.dataFileStamps; }
  std::vector<engine::ProjectFile> otherProjectsFiles() override {
    return services_.otherProjectsFiles ? services_.otherProjectsFiles() : std::vector<engine::ProjectFile>{};
  }

 private:
  const AnalyzeServices& services_;
  MessageBoxes& boxes_;
};

}  // namespace gradwin::runui

#pragma once
// A project known only by its CON file's path, for as long as the project model is not
// joined to the shell: the summary shows no data, and the project is neither written nor
// edited.
#include "app/ProjectPort.h"

namespace gradwin {

class PathOnlyProject : public ProjectPort {
 public:
  explicit PathOnlyProject(std::string path) : path_(std::move(path)) {}

  std::string path() const override { return path_; }
  std::string title() const override;
  bool dirty() const override { return false; }
  bool consistent() override { return false; }
  ProjectSummaryInput summaryInput() const override;
  std::vector<engine::ProjectFile> ownFiles() const override {
    return {{path_, engine::ProjectFileRole::ConFile, title()}};
  }
  bool saveAs(const std::string&) override { return false; }
  bool changedOnDisk(const std::string&) const override { return false; }
  std::string saveRefusal(const std::string&) const override { return {}; }
  WizardEnd runSetupWizard(QWidget*, const NameRefusal&) override { return WizardEnd::Cancelled; }
  RunEnd analyze(const RunHost&) override { return RunEnd::Failed; }
  void showSelectionSummary(QWidget*, const std::optional<std::string>&) override {}
  bool readyForGrapher() override { return false; }

 private:
  std::string path_;
};

}  // namespace gradwin

#pragma once
// "Data Files": the paths of the data files and of the SOL file. Leaving it with Next is where
// the project first reads its data files.
#include <string>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class DataFilesPage : public WizardPage {
 public:
  enum Field : int { kSpecies = 101, kEnv = 103, kCovar = 105, kSolution = 107, kSuppl = 109 };
  enum Browse : int { kBrowseSpecies = 102, kBrowseEnv = 104, kBrowseCovar = 106, kBrowseSolution = 108, kBrowseSuppl = 110 };

  DataFilesPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizNext() override;
  int helpContext() const override { return 1221; }

  // A file chosen with a Browse button: checked, and written into its field when accepted.
  bool browsed(int button, const std::string& path);

 private:
  void showPaths();
  bool checkFields();
  std::string runFileRole(const std::string& name) const;
  void storePaths();
};

}  // namespace gradwin::wizard

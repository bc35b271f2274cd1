/*
 * Maps a Browse button's id to a file dialog and returns the path it yields. The start path is
 * worked out once for all buttons; the switch then sets only filter and title for the files to be
 * opened, which share the one open dialog at the end. The solution file leaves the switch early
 * through a save dialog.
 */
#include "wizardui/WizardFiles.h"

#include <QFile>

#include "wizard/DataFilesPage.h"
#include "dialogs/FileDialogs.h"
#include "wizard/PermutationPages.h"
#include "project/ProjectValidation.h"

namespace gradwin::wizardui {

QString chooseWizardFile(QWidget* parent, int button, const QString& current, const std::filesystem::path& projectFolder,
                         const std::function<bool(const std::string&)>& refusedSolution) {
  using wizard::DataFilesPage;
  // With an empty current the dialog starts at the project folder itself, with no file name.
  const std::filesystem::path start =
      current.isEmpty() ? projectFolder : besideProject(QFile::encodeName(current).toStdString(), projectFolder);
  const QString initial = QFile::decodeName(start.c_str());
  // These defaults stay in force for a button id the switch doesn't list.
  const char* filter = "All Files (*.*)|*.*|";
  const char* title = "";
  switch (button) {
    case DataFilesPage::kBrowseSpecies:
      filter = "Data Files|*.dta;*.dat;*.spe;*.cep;*.env|All Files (*.*)|*.*|";
      title = "Primary data file";
      break;
    case DataFilesPage::kBrowseEnv:
      filter = "Data Files|*.dta;*.dat;*.env;*.spe|All Files (*.*)|*.*|";
      title = "Environmental data file";
      break;
    case DataFilesPage::kBrowseCovar:
      filter = "Data Files|*.cov;*.dta;*.dat;*.env;*.spe|All Files (*.*)|*.*|";
      title = "Covariables data file";
      break;
    case DataFilesPage::kBrowseSuppl:
      filter = "Data Files|*.dta;*.dat;*.env;*.cov;*.spe|All Files (*.*)|*.*|";
      title = "Passive variables data file";
      break;
    case wizard::PermTypePage::kBrowse:
      filter = "Permutation File|*.per|All Files (*.*)|*.*|";
      title = "Select file with permutations";
      break;
    // An empty refusedSolution refuses nothing. The callback holds it by reference, so it may run
    // only during this call.
    case DataFilesPage::kBrowseSolution:
      // The SOL file may be a new one; an existing one is overwritten only when the user agrees.
      return platform::askSaveFile(
          parent, {initial, "Solution Files (*.sol)|*.sol|All Files (*.*)|*.*|", "sol", "GRADIX Solution File"},
          [&refusedSolution](const QString& path) { return refusedSolution && refusedSolution(QFile::encodeName(path).toStdString()); });
    default:
      break;
  }
  return platform::askOpenFile(parent, {initial, filter, QString(), title});
}

}  // namespace gradwin::wizardui

#include "WizardFiles.h"

#include "DataFilesPage.h"
#include "FileDialogs.h"
#include "PermutationPages.h"

namespace gradwin::wizardui {

QString chooseWizardFile(QWidget* parent, int button, const QString& current) {
  using wizard::DataFilesPage;
  const char* filter = "All Files (*.*)|*.*|";
  switch (button) {
    case DataFilesPage::kBrowseSpecies:
      filter = "Data Files|*.dta;*.dat;*.spe;*.cep;*.env|All Files (*.*)|*.*|";
      break;
    case DataFilesPage::kBrowseEnv:
      filter = "Data Files|*.dta;*.dat;*.env;*.spe|All Files (*.*)|*.*|";
      break;
    case DataFilesPage::kBrowseCovar:
      filter = "Data Files|*.cov;*.dta;*.dat;*.env;*.spe|All Files (*.*)|*.*|";
      break;
    case DataFilesPage::kBrowseSuppl:
      filter = "Data Files|*.dta;*.dat;*.env;*.cov;*.spe|All Files (*.*)|*.*|";
      break;
    case wizard::PermTypePage::kBrowse:
      filter = "Permutation File|*.per|All Files (*.*)|*.*|";
      break;
    case DataFilesPage::kBrowseSolution:
      // The SOL file may be a new one; an existing one is overwritten only when the user agrees.
      return platform::askSaveFile(parent, {current, "Solution Files (*.sol)|*.sol|All Files (*.*)|*.*|", "sol"});
    default:
      break;
  }
  return platform::askOpenFile(parent, {current, filter, QString()});
}

}  // namespace gradwin::wizardui

// Renders each window of the merge tool to a PNG file in the folder given as argument.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/DisplayText.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "merge/app/MergeDialog.h"
#include "dialogs/MessageBox.h"
#include "files/SafeFileWriter.h"
#include "testing/Screenshots.h"

namespace {

// Add files takes these paths in place of the file dialog.
class ShownDialog : public merge::MergeDialog {
 public:
  using MergeDialog::MergeDialog;

 protected:
  // The dialog stores and shows paths without opening the files, so these need not exist.
  QStringList askInputFiles(const platform::FileDialogRequest&) override {
    return {"/home/user/surveys/valley_species.dta", "/home/user/surveys/valley_env.dta",
            "/home/user/surveys/valley_cov.dta"};
  }
};

}  // namespace

// The pictures build on one another: the same dialog is saved empty, then filled, and later serves
// as parent of the refusal box. The order of the steps therefore matters.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Without an argument the pictures go to the current folder.
  const QDir folder(argc > 1 ? argv[1] : ".");
  platformtest::SilentPrompt prompt;
  platform::HelpService help(std::filesystem::path(HELP_FOLDER), "GradMerge Help");

  // The null reader will do because only the merge itself uses it, and Merge is not clicked here.
  ShownDialog dialog(nullptr, prompt, &help);
  platformtest::saveWindow(dialog, folder, "gradmerg-empty");
  // The click runs addFiles before it returns, so the next picture shows the list filled and Merge
  // enabled.
  dialog.addButton()->click();
  platformtest::saveWindow(dialog, folder, "gradmerg-files");
  // The About box blocks in exec(), so the trigger is handed over as a function for saveModal to
  // run.
  platformtest::saveModal([&dialog] { dialog.actions().front()->trigger(); }, folder, "gradmerg-about");

  // The text is fixed, so no merge has to run for this picture.
  platform::MessageBox box(nullptr, "GradMerge",
                           platform::displayText("Merged 2 data tables, number of variables = 37.\r\n"
                                                 "Table was stored in Gradix(TM) full format in\r\n"
                                                 "/home/user/survey/merged.dta\r\n"
                                                 "(2 variables with < 3 occurrences omitted)"),
                           platform::MessageIcon::Information, platform::MessageBox::Buttons::Ok);
  platformtest::saveWindow(box, folder, "gradmerg-message");
  // The merged table's file is read-only, deep in its folders: the refusal names it whole.
  QTemporaryDir work;
  const std::string readOnly = platformtest::readOnlyFileIn(QDir(work.path()), "merged.dta");
  // The writer is opened on the read-only file just to get the real error text for the box below.
  const platform::SafeFileWriter refused(readOnly);
  platform::MessageBox refusal(&dialog, "GradMerge",
                               platform::displayText("Cannot create specified output file!\r\n" + readOnly + ": " +
                                                     refused.error()),
                               platform::MessageIcon::Warning, platform::MessageBox::Buttons::Ok);
  platformtest::saveWindow(refusal, folder, "gradmerg-read-only");
  help.showContents();
  // The window is asked for after showContents has opened the help.
  platformtest::saveWindow(*help.window(), folder, "gradmerg-help", false);
  return 0;
}

// Renders each window of the distance tool to a PNG file in the folder given as argument.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QTemporaryDir>

#include "distord/core/AnalysisReport.h"
#include "dialogs/DisplayText.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "dialogs/MessageBoxPrompt.h"
#include "dialogs/WriteConsent.h"
#include "distord/app/PcoaDialog.h"
#include "distord/app/PcoaReportDialog.h"
#include "testing/Screenshots.h"

namespace {

// Builds the report from invented figures through the real analysisReport, so the picture follows
// any change to the report's wording. No file is read and no calculation runs.
std::string sampleReport() {
  distord::DistordOptions options;
  options.inputPath = "/home/user/surveys/valley_species.dta";
  options.outputPath = "/home/user/surveys/valley_pcoa.dta";
  options.transformation = distord::Transformation::Log;
  options.minOccurrences = 3;
  distord::PrincipalCoordinates coordinates;
  // Seven of the ten values lie above zero, and the axes count below must be kept in step by hand,
  // as nothing here derives it from the list.
  coordinates.eigenvalues = {2.914561, 1.523318, 0.871204, 0.511927, 0.300112, 0.201745, 0.087331, 0.0, -0.02114, -0.10255};
  coordinates.axes = 7;
  // Ten samples, one for each eigenvalue above, and 32 species.
  return distord::analysisReport(options, {10, 32}, coordinates);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Without an argument the pictures go to the current directory.
  const QDir folder(argc > 1 ? argv[1] : ".");
  platformtest::SilentPrompt prompt;
  platform::HelpService help(std::filesystem::path(HELP_FOLDER), "Distord Help");

  // No reader entry is passed, since the dialog is only drawn and Calculate is never pressed.
  distord::PcoaDialog dialog(nullptr, prompt, &help);
  dialog.inputEdit()->setText("/home/user/surveys/valley_species.dta");
  dialog.outputEdit()->setText("/home/user/surveys/valley_pcoa.dta");
  platformtest::saveWindow(dialog, folder, "distord-main");
  // A click, unlike setChecked, also emits clicked(), as a user's press would. The box stays
  // switched for the steps that follow.
  dialog.matrixCheck()->click();
  platformtest::saveWindow(dialog, folder, "distord-main-matrix");

  distord::PcoaReportDialog report(platform::displayText(sampleReport()));
  platformtest::saveWindow(report, folder, "distord-report");
  // Relies on the dialog's first action being the one that opens the about box; adding an action
  // ahead of it would change this picture.
  platformtest::saveModal([&dialog] { dialog.actions().front()->trigger(); }, folder, "distord-about");
  // The wording repeats by hand the overwrite question of Calculation.cpp, so a change there must
  // be made here too.
  platform::MessageBox box(nullptr, "Distord",
                           platform::displayText("Specified output file\r\n/data/valley_pcoa.dta\r\nalready exists! "
                                                 "Overwrite it?"),
                           platform::MessageIcon::Question, platform::MessageBox::Buttons::YesNo);
  box.setDefaultAnswer(platform::MessageBox::Answer::No);
  platformtest::saveWindow(box, folder, "distord-message");
  // An output file that is read-only, deep in its folders: the refusal names it whole.
  QTemporaryDir work;
  const std::string readOnly = platformtest::readOnlyFileIn(QDir(work.path()), "valley_pcoa.dta");
  // Takes the place of the silent prompt for this step, because the refusal has to appear as a box
  // to be pictured.
  platform::MessageBoxPrompt shown(&dialog, "Distord");
  platformtest::saveModal([&] { platform::consentToWrite(shown, readOnly); }, folder, "distord-read-only");
  help.showContents();
  platformtest::saveWindow(*help.window(), folder, "distord-help", false);
  return 0;
}

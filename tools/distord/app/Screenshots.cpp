// Renders each window of the distance tool to a PNG file in the folder given as argument.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QTimer>

#include "AnalysisReport.h"
#include "DisplayText.h"
#include "HelpService.h"
#include "HelpWindow.h"
#include "MessageBox.h"
#include "PcoaAboutDialog.h"
#include "PcoaDialog.h"
#include "PcoaReportDialog.h"
#include "UserPrompt.h"

namespace {

class SilentPrompt : public platform::UserPrompt {
 public:
  void tell(const std::string&, platform::MessageIcon) override {}
  bool askYesNo(const std::string&, platform::MessageIcon) override { return false; }
};

// Dialogs are shown at their natural size; a window with its own size keeps it.
void save(QWidget& widget, const QDir& folder, const QString& name, bool naturalSize = true) {
  widget.show();
  if (naturalSize) widget.adjustSize();
  QApplication::processEvents();
  widget.grab().save(folder.filePath(name + ".png"));
  widget.hide();
}

std::string sampleReport() {
  distord::DistordOptions options;
  options.inputPath = "/home/user/surveys/valley_species.dta";
  options.outputPath = "/home/user/surveys/valley_pcoa.dta";
  options.transformation = distord::Transformation::Log;
  options.minOccurrences = 3;
  distord::PrincipalCoordinates coordinates;
  coordinates.eigenvalues = {2.914561, 1.523318, 0.871204, 0.511927, 0.300112, 0.201745, 0.087331, 0.0, -0.02114, -0.10255};
  coordinates.axes = 7;
  return distord::analysisReport(options, {10, 32}, coordinates);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? argv[1] : ".");
  SilentPrompt prompt;
  platform::HelpService help(std::filesystem::path(HELP_FOLDER), "Distord Help");

  distord::PcoaDialog dialog(nullptr, prompt, &help);
  dialog.inputEdit()->setText("/home/user/surveys/valley_species.dta");
  dialog.outputEdit()->setText("/home/user/surveys/valley_pcoa.dta");
  save(dialog, folder, "distord-main");
  dialog.matrixCheck()->click();
  save(dialog, folder, "distord-main-matrix");

  distord::PcoaReportDialog report(platform::displayText(sampleReport()));
  save(report, folder, "distord-report");
  distord::PcoaAboutDialog about;
  save(about, folder, "distord-about");
  platform::MessageBox box(nullptr, "Distord", platform::displayText("Specified output file already\r\n exists! Overwrite it?"),
                           platform::MessageIcon::Question, platform::MessageBox::Buttons::YesNo);
  save(box, folder, "distord-message");
  help.showContents();
  save(*help.window(), folder, "distord-help", false);
  return 0;
}

// Renders each window of the clipboard-import tool to a PNG file in the folder given as argument.
#include <QApplication>
#include <QDir>

#include "dialogs/DisplayText.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "pastgrad/app/PastgradWindow.h"
#include "settings/ProfileFile.h"
#include "testing/Screenshots.h"
#include "pastgrad/app/TitleDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? argv[1] : ".");
  platformtest::SilentPrompt prompt;
  platform::HelpService help(std::filesystem::path(HELP_FOLDER), "Pastgrad Help");
  // The user's own options stay untouched: the window's profile lives in the output folder.
  qputenv("XDG_CONFIG_HOME", folder.filePath("pastgrad-config").toLocal8Bit());
  platform::ProfileFile profile(pastgrad::kProfileFileName);

  {
    pastgrad::PastgradWindow window({}, prompt, help, profile);
    platformtest::saveWindow(window, folder, "pastgrad-main");
  }
  pastgrad::TitleDialog title(pastgrad::kDefaultTitle);
  platformtest::saveWindow(title, folder, "pastgrad-title");
  platform::MessageBox box(nullptr, "Pastgrad Error",
                           platform::displayText("The data file was not created:\r\nRow 3, column 2 of the table holds \"2,5\", "
                                                 "which is not a number.\r\nNumbers need a decimal point, not a "
                                                 "decimal comma."),
                           platform::MessageIcon::Warning, platform::MessageBox::Buttons::Ok);
  platformtest::saveWindow(box, folder, "pastgrad-message");
  help.showContext(104);
  platformtest::saveWindow(*help.window(), folder, "pastgrad-help", false);
  return 0;
}

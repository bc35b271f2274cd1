// Renders each window of the clipboard-import tool to a PNG file in the folder given as argument.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "dialogs/DisplayText.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "dialogs/MessageBoxPrompt.h"
#include "pastgrad/core/ClipboardSave.h"
#include "pastgrad/app/PastgradWindow.h"
#include "settings/ProfileFile.h"
#include "testing/Screenshots.h"
#include "pastgrad/app/TitleDialog.h"

namespace {

// Save names this file and no title.
class GivenTarget : public pastgrad::SaveDialogs {
 public:
  explicit GivenTarget(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> askTargetPath() override { return path_; }
  std::optional<std::string> askTitle(const std::string&) override { return std::nullopt; }

 private:
  std::string path_;
};

}  // namespace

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
  // Save onto a read-only file deep in its folders: the refusal names it whole.
  {
    QTemporaryDir work;
    GivenTarget target(platformtest::readOnlyFileIn(QDir(work.path()), "valley_species.dta"));
    pastgrad::PastgradWindow window({}, prompt, help, profile);
    platform::MessageBoxPrompt shown(&window, "Pastgrad");
    platformtest::saveModal(
        [&] { pastgrad::saveClipboardTable({true, std::string("1\t2\r\n")}, {}, target, shown, {}); }, folder,
        "pastgrad-read-only");
  }
  help.showContext(104);
  platformtest::saveWindow(*help.window(), folder, "pastgrad-help", false);
  return 0;
}

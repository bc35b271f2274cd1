// A test program touches nothing of the user's: what it and the toolkit keep in the user's folders
// (the file dialogs' history, temporary files) goes to folders of its own, and a TMPDIR that names
// no folder is neither made nor needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryFile>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "locale/CNumericLocale.h"
#include "testing/OwnTestAlone.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Run by the test below as a program of its own: a file dialog, which keeps its history in the
// toolkit's settings when it closes, and a temporary file.
TEST(OwnFolders, DISABLED_DialogAndTemporaryFile) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "own_folders";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  {
    QFileDialog dialog(nullptr, QStringLiteral("Open"), QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    dialog.exec();
  }
  QTemporaryFile file;
  EXPECT_TRUE(file.open()) << file.errorString().toStdString();
}

bool holdsNothing(const fs::path& folder) {
  return fs::recursive_directory_iterator(folder) == fs::recursive_directory_iterator();
}

TEST(OwnFolders, TheUsersFoldersStayAsTheyWere) {
  const fs::path folder = testfolder::own();
  const fs::path home = folder / "home", tests = folder / "tests", missing = folder / "no-such-tmp";
  fs::create_directories(home);
  fs::create_directories(tests);
  const std::vector<std::string> environment = testfolder::environmentWith(
      {"HOME", "TMPDIR", "TEST_TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"},
      {"HOME=" + home.string(), "TMPDIR=" + missing.string(), "TEST_TMPDIR=" + tests.string()});
  EXPECT_EQ(testfolder::runOwnTestAlone("OwnFolders.DISABLED_DialogAndTemporaryFile", environment), 0);
  EXPECT_TRUE(holdsNothing(home)) << "the program wrote into the user's home folder";
  EXPECT_FALSE(fs::exists(missing)) << "the program made the user's missing TMPDIR";
  EXPECT_TRUE(holdsNothing(tests)) << "the program left its own folders behind";
}

}  // namespace

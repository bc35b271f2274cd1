/*
 * Registers the program with the desktop under a folder made for the test and checks the files
 * that result, then checks the capture of standard output into a file. The registration tests
 * derive the file paths from their folder with shellFiles and pass those same paths to the calls
 * under test. registerShell gives std::nullopt on success and otherwise the file that failed and
 * why, so most checks compare its result with std::nullopt.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "testing/AsNobody.h"
#include "app/ShellRegistration.h"
#include "app/StandardOutputCapture.h"
#include "testing/ShellQuoted.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

namespace fs = std::filesystem;

TEST(ShellRegistrationTest, RegistersQuotedAndReplacesOrRemovesOnlyItsOwnFiles) {
  const fs::path data = testfolder::make();
  const ShellFiles files = shellFiles(data);
  ASSERT_EQ(registerShell(files, "/opt/my \"tools\"/gradwin"), std::nullopt);
  std::ifstream entry(files.desktopEntry);
  std::string text((std::istreambuf_iterator<char>(entry)), {});
  // In the file each inner quote stands after two backslashes: a desktop entry's string is
  // unescaped first, which leaves one backslash, and the quoting rules of Exec then read that one
  // with the quote.
  EXPECT_NE(text.find("Exec=\"/opt/my \\\\\"tools\\\\\"/gradwin\" %f\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(files.mimeType));

  unregisterShell(files);
  EXPECT_FALSE(fs::exists(files.desktopEntry));
  EXPECT_FALSE(fs::exists(files.mimeType));

  const std::string own = "[Desktop Entry]\nName=someone else's\n";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // unregisterShell looks at it. An entry with such content counts as foreign: it is neither
  // removed nor replaced, and registerShell still reports success.
  std::ofstream(files.desktopEntry) << own;
  unregisterShell(files);
  EXPECT_EQ(registerShell(files, "/opt/gradix/gradwin"), std::nullopt);
  std::ifstream kept(files.desktopEntry);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), own);
}

// A registration that cannot be written names the file and the reason; one already in place
// is not written again, so a folder the user may not write does not fail it.
TEST(ShellRegistrationTest, AFileThatCannotBeWrittenIsNamedWithItsReason) {
  const fs::path data = testfolder::make();
  const ShellFiles files = shellFiles(data);
  // A plain file under the folder's name makes creating the folder fail for root too, whom
  // permissions would not stop.
  std::ofstream(data / "applications") << "a file where the folder would be\n";
  const auto failed = registerShell(files, "/opt/gradix/gradwin");
  ASSERT_NE(failed, std::nullopt);
  EXPECT_EQ(failed->file, files.desktopEntry);
  EXPECT_TRUE(failed->why.reason().starts_with("its folder cannot be made: ")) << failed->why.reason();
  // The prefix alone would pass the check above; a cause must follow it.
  EXPECT_GT(failed->why.reason().size(), std::string("its folder cannot be made: ").size());

  fs::remove(data / "applications");
  ASSERT_EQ(registerShell(files, "/opt/gradix/gradwin"), std::nullopt);
  // Others may read and enter as well, since the block below may run as a user who does not own
  // the folder.
  fs::permissions(files.desktopEntry.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                        fs::perms::others_read | fs::perms::others_exec);
  asnobody::run(data, [&] {  // root writes any folder
    EXPECT_EQ(registerShell(files, "/opt/gradix/gradwin"), std::nullopt);
    // Another program path changes the entry's text, so this call has to write, unlike the one
    // before it.
    const auto moved = registerShell(files, "/opt/elsewhere/gradwin");
    ASSERT_NE(moved, std::nullopt);
    EXPECT_EQ(moved->file, files.desktopEntry);
  });
  fs::permissions(files.desktopEntry.parent_path(), fs::perms::owner_all);
}

// The MIME type as the desktop's own database tool reads it: the ".con" glob reaches the
// database under our type.
TEST(ShellRegistrationTest, TheMimeDatabaseLearnsTheProjectType) {
  const fs::path data = testfolder::make();
  const ShellFiles files = shellFiles(data);
  ASSERT_EQ(registerShell(files, "/opt/gradix/gradwin"), std::nullopt);
  const std::vector<DatabaseRefresh> refreshes = databaseRefreshes(files);
  ASSERT_EQ(refreshes.size(), 2u);
  EXPECT_EQ(refreshes[0].folder, data / "mime");
  EXPECT_EQ(refreshes[1].folder, data / "applications");
  const std::string tool = "/usr/bin/" + refreshes[0].program;
  if (access(tool.c_str(), X_OK) != 0) GTEST_SKIP() << refreshes[0].program << " is not installed";
  // std::system hands the line to a shell, so the folder is quoted for it.
  ASSERT_EQ(std::system((tool + " " + testfolder::shellQuoted(refreshes[0].folder.string())).c_str()), 0);
  std::ifstream globs(data / "mime" / "globs2");
  std::string text((std::istreambuf_iterator<char>(globs)), {});
  EXPECT_NE(text.find("application/x-gradwin-project:*.con"), std::string::npos) << text;
}

TEST(StandardOutputCaptureTest, CapturesIntoAFileRemovedAtTheEnd) {
  const std::string path = (testfolder::make() / "stdout").string();
  {
    StandardOutputCapture capture(path);
    ASSERT_TRUE(capture.active());
    std::printf("captured line\n");
    // The line may still sit in stdio's buffer, and the file is read while the capture is running.
    std::fflush(stdout);
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "captured line");
  }
  EXPECT_FALSE(fs::exists(path));
  // A file in a folder that does not exist cannot be opened, which leaves the capture inactive.
  EXPECT_FALSE(StandardOutputCapture("/nonexistent-folder/stdout.red").active());
}

}  // namespace
}  // namespace gradwin

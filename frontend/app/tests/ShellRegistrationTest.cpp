#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "ShellRegistration.h"
#include "StandardOutputCapture.h"

namespace gradwin {
namespace {

namespace fs = std::filesystem;

TEST(ShellRegistrationTest, RegistersQuotedAndRemovesOnlyItsOwnFiles) {
  const fs::path data = fs::temp_directory_path() / ("gradwin_shell_" + std::to_string(getpid()));
  const ShellFiles files = shellFiles(data);
  ASSERT_TRUE(registerShell(files, "/opt/my \"tools\"/gradwin"));
  std::ifstream entry(files.desktopEntry);
  std::string text((std::istreambuf_iterator<char>(entry)), {});
  EXPECT_NE(text.find("Exec=\"/opt/my \\\\\"tools\\\\\"/gradwin\" %f\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(files.mimeType));

  unregisterShell(files);
  EXPECT_FALSE(fs::exists(files.desktopEntry));
  EXPECT_FALSE(fs::exists(files.mimeType));

  std::ofstream(files.desktopEntry) << "[Desktop Entry]\nName=someone else's\n";
  unregisterShell(files);
  EXPECT_TRUE(fs::exists(files.desktopEntry));
  fs::remove_all(data);
}

// The MIME type as the desktop's own database tool reads it: the ".con" glob reaches the
// database under our type.
TEST(ShellRegistrationTest, TheMimeDatabaseLearnsTheProjectType) {
  const fs::path data = fs::temp_directory_path() / ("gradwin_mime_" + std::to_string(getpid()));
  const ShellFiles files = shellFiles(data);
  ASSERT_TRUE(registerShell(files, "/opt/gradix/gradwin"));
  const std::vector<DatabaseRefresh> refreshes = databaseRefreshes(files);
  ASSERT_EQ(refreshes.size(), 2u);
  EXPECT_EQ(refreshes[0].folder, data / "mime");
  EXPECT_EQ(refreshes[1].folder, data / "applications");
  const std::string tool = "/usr/bin/" + refreshes[0].program;
  if (access(tool.c_str(), X_OK) != 0) {
    fs::remove_all(data);
    GTEST_SKIP() << refreshes[0].program << " is not installed";
  }
  ASSERT_EQ(std::system((tool + " '" + refreshes[0].folder.string() + "'").c_str()), 0);
  std::ifstream globs(data / "mime" / "globs2");
  std::string text((std::istreambuf_iterator<char>(globs)), {});
  EXPECT_NE(text.find("application/x-gradwin-project:*.con"), std::string::npos) << text;
  fs::remove_all(data);
}

TEST(StandardOutputCaptureTest, CapturesIntoAFileRemovedAtTheEnd) {
  const std::string path = (fs::temp_directory_path() / ("gradwin_stdout_" + std::to_string(getpid()))).string();
  {
    StandardOutputCapture capture(path);
    ASSERT_TRUE(capture.active());
    std::printf("captured line\n");
    std::fflush(stdout);
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "captured line");
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(StandardOutputCapture("/nonexistent-folder/stdout.red").active());
}

}  // namespace
}  // namespace gradwin

#include <gtest/gtest.h>
#include <unistd.h>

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

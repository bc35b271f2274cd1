#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HelpService.h"
#include "HelpWindow.h"
#include "QtTestApp.h"

namespace fs = std::filesystem;

TEST(HelpService, ShowsTheTopicOfAnIdOrSaysThereIsNone) {
  platformtest::qtApp();
  const fs::path folder = fs::path(::testing::TempDir()) / "help_service_test";
  fs::create_directories(folder);
  std::ofstream(folder / "index.html") << "<p>All about the tool</p>";
  std::ofstream(folder / "save.html") << "<p>Saving a table</p>";
  std::ofstream(folder / "topics.map") << "102 save.html\n";

  platform::HelpService help(folder, "Help");
  help.showContext(102);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  EXPECT_EQ(help.window()->shownText(), "Saving a table");
  help.showContext(103);
  EXPECT_EQ(help.window()->shownText(), platform::kNoHelpInformation);
  help.showContents();
  EXPECT_EQ(help.window()->shownText(), "All about the tool");
  help.quit();
  QCoreApplication::processEvents();
  EXPECT_TRUE(help.window() == nullptr || !help.window()->isVisible());
}

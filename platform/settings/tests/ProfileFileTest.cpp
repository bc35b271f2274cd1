/*
 * Saves integers through one profile object and checks them both in the INI file's text and
 * through a later object.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "settings/ProfileFile.h"
#include "testing/TempFolder.h"

TEST(ProfileFile, KeepsIntegersBySectionAndKeyInTheUsersConfigurationFolder) {
  const std::filesystem::path home = testfolder::make();
  // Set before any profile is made, so that the files land in the temporary folder and not the
  // user's own; it stays set after the test.
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  {
    const platform::ProfileFile empty("Tool.ini");
    EXPECT_EQ(empty.path().toStdString(), (home / "gradix" / "Tool.ini").string());
    EXPECT_EQ(empty.readInt("Options", "Swap", 0), 0);
  }
  {
    platform::ProfileFile profile("Tool.ini");
    profile.writeInt("Options", "Swap", 1);
    profile.writeInt("Options", "NoVarNames", 0);
    EXPECT_TRUE(profile.save());
  }
  QFile file(QString::fromStdString((home / "gradix" / "Tool.ini").string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(file.readAll());
  EXPECT_TRUE(text.contains("[Options]"));
  EXPECT_TRUE(text.contains("Swap=1"));
  // The default 0 differs from the stored 1, so a read that missed the file would fail here.
  EXPECT_EQ(platform::ProfileFile("Tool.ini").readInt("Options", "Swap", 0), 1);
}

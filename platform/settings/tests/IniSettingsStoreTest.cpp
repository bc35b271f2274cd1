#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "IniSettingsStore.h"

namespace platform {
namespace {

TEST(IniSettingsStoreTest, ValuesSurviveInTheirGroupAndMissingOnesAreAbsent) {
  QTemporaryDir folder;
  const QString file = folder.filePath("gradwin.ini");
  {
    IniSettingsStore store(file, "Gradix/1.0");
    EXPECT_TRUE(store.available());
    EXPECT_FALSE(store.value("ScreenFontSize"));
    store.setValue("ScreenFontSize", "16");
    store.setValue("GradPlot.Location", "/opt/gradix/bin/gradplot");
    store.sync();
  }
  IniSettingsStore again(file, "Gradix/1.0");
  EXPECT_EQ(again.value("ScreenFontSize"), "16");
  EXPECT_EQ(again.value("GradPlot.Location"), "/opt/gradix/bin/gradplot");
  IniSettingsStore otherGroup(file, "Other");
  EXPECT_FALSE(otherGroup.value("ScreenFontSize"));
}

}  // namespace
}  // namespace platform

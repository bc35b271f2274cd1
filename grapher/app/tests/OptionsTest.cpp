/*
 * Checks how the program's options travel to and from an INI store, and how messages reach a
 * project's log. The option tests write through writeOptions and read back either with readOptions
 * or by raw key, which pins both the defaults and the stored names. The log test follows one
 * active project from before its activation until it is forgotten, with graph messages switched
 * off on the way.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/ActiveProject.h"
#include "app/AppOptions.h"
#include "settings/IniSettingsStore.h"
#include "project/document/ProjectDoc.h"
#include "project/ProjectLog.h"
#include "project/testing/ScriptedProjectShell.h"
#include "testing/TempFolder.h"

namespace {

TEST(GradPlotOptions, DefaultsAndStoredNamesOfTheTwelveValues) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("gradplot.ini");
  {
    // This store lives in an inner block so that it is gone before a second one opens the same
    // file; the values compared below then come from the file.
    platform::IniSettingsStore store(file, "Options");
    const gradplot::AppOptions defaults = gradplot::readOptions(store);
    EXPECT_FALSE(defaults.showProjectStatOnOpen);
    EXPECT_TRUE(defaults.reopenGraphsWithProject && defaults.landscape && defaults.saveLogs && defaults.logSettings &&
                defaults.logGraphs && defaults.logProblems && defaults.showTips && defaults.descriptionBitmaps &&
                defaults.reopenLastProject);
    EXPECT_EQ(defaults.defaultBmpDpi, 100);
    EXPECT_EQ(defaults.lastProjectName, "");
    gradplot::writeOptions(defaults, store);
    ASSERT_TRUE(store.sync());
  }
  // Flags are stored as 0 or 1. Renaming a key here means that values already saved under the old
  // name are no longer found.
  const std::pair<const char*, const char*> stored[] = {
      {"ShowProjStatOnOpen", "0"}, {"ReopenGraphsWithProject", "1"}, {"LandscapeOutput", "1"},
      {"DefaultBmpDpi", "100"},   {"SaveLogs", "1"},                 {"LogSettings", "1"},
      {"LogGraphs", "1"},         {"LogProblems", "1"},              {"ShowTips", "1"},
      {"DescriptionBitmaps", "1"}, {"LastProjectName", ""},          {"ReopenLastProject", "1"}};
  platform::IniSettingsStore store(file, "Options");
  // The fallback "missing" tells an absent key from LastProjectName, which is present but empty.
  for (const auto& [name, value] : stored) EXPECT_EQ(store.value(name).value_or("missing"), value) << name;
}

TEST(GradPlotOptions, ChangedValuesComeBackAndNonZeroIsTrue) {
  QDir folder = testfolder::makeQDir();
  platform::IniSettingsStore store(folder.filePath("gradplot.ini"), "Options");
  gradplot::AppOptions options;
  options.showProjectStatOnOpen = true;
  options.logGraphs = false;
  options.defaultBmpDpi = 300;
  options.lastProjectName = "/home/x/p.gpw";
  gradplot::writeOptions(options, store);
  // Replaces the 1 that writeOptions has just stored, to show that a flag other than 0 or 1 reads
  // as true.
  store.setValue("ShowTips", "7");
  const gradplot::AppOptions read = gradplot::readOptions(store);
  EXPECT_TRUE(read.showProjectStatOnOpen);
  EXPECT_FALSE(read.logGraphs);
  EXPECT_TRUE(read.showTips);
  EXPECT_EQ(read.defaultBmpDpi, 300);
  EXPECT_EQ(read.lastProjectName, "/home/x/p.gpw");
}

TEST(GradPlotProjectLog, TypesOutsideTheLogAndFilteredMessages) {
  ScriptedProjectShell shell;
  grapher::ProjectDoc project(shell);
  gradplot::ActiveProject active;
  EXPECT_FALSE(grapher::AddToProjectLog(active, "no project\r\n", grapher::kLogNote));
  active.activate(&project);
  gradplot::AppOptions options;
  options.logGraphs = false;
  project.GetLogDoc()->SetOptions(gradplot::logOptionsOf(options));

  // A type outside the log's own is refused with false, unlike the filtered message that follows:
  // that one returns true although no entry is added.
  EXPECT_FALSE(grapher::AddToProjectLog(active, "type five\r\n", static_cast<grapher::LogType>(5)));
  EXPECT_TRUE(grapher::AddToProjectLog(active, "graph saved\r\n", grapher::kLogGraph, true));
  EXPECT_TRUE(project.GetLogDoc()->GetEntries().empty());
  EXPECT_TRUE(grapher::AddToProjectLog(active, "settings changed\r\n", grapher::kLogNote));
  EXPECT_EQ(project.GetLogDoc()->GetText(), "settings changed\r\n");
  active.forget(&project);
  // Once forgotten, the project is no longer reached, and the result is false as it was before
  // activation.
  EXPECT_FALSE(grapher::AddToProjectLog(active, "after closing\r\n", grapher::kLogNote));
}

}  // namespace

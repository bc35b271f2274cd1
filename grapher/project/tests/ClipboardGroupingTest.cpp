// Pasted numbers whose point may group digits, under desktops that group with a point and others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/commands/ImportClipboardDlg.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "testing/DesktopLocale.h"

using namespace grapher;

namespace {

// Seven rows, one for each environmental variable of the example's RDA.
std::string sevenRows(const std::vector<std::string>& counts) {
  std::string table = "Count\tScore\n";
  for (std::size_t i = 0; i < counts.size(); ++i) table += counts[i] + "\t" + std::to_string(i + 1) + "\n";
  return table;
}

// A spreadsheet's counts formatted with grouped thousands are refused where the point groups
// digits, naming both readings; a column that also holds a number only a decimal point explains
// reads as written; elsewhere the point is a decimal point.
TEST(ClipboardGrouping, APointThatMayGroupDigitsIsReadOnlyWhereTheColumnTells) {
  const std::vector<std::string> grouped{"850", "1.234", "12.500", "3", "40", "7.000", "999"};
  const std::vector<std::string> told{"850", "1.234", "12.500", "3", "0.25", "7.000", "999"};
  struct Case {
    const char* language;
    std::vector<std::string> counts;
    std::string refusal;  // empty: imported as the C form reads it
    std::vector<float> values;
  };
  const Case cases[] = {
      {"de_DE", grouped,
       "Line 3, column 1 of the data on the Clipboard holds \"1.234\", which could be 1.234 (a decimal point) or 1234 "
       "(a point grouping digits, as this desktop writes numbers): write 1.2340 or 1234.",
       {}},
      {"de_DE", told, "", {850, 1.234f, 12.5f, 3, 0.25f, 7, 999}},
      {"en_US", grouped, "", {850, 1.234f, 12.5f, 3, 40, 7, 999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + (" " + c.counts[4]));
    const platformtest::DesktopLocale desktop(c.language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    const std::filesystem::path folder =
        testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Rda, .covariables = "valley_cov.dta"});
    ScriptedProjectShell shell;
    ProjectDoc project{shell};
    ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
    const std::string table = sevenRows(c.counts);
    int fields = 0, lines = 0;
    ASSERT_TRUE(CheckClipboardTable(table, fields, lines, shell));
    ImportClipboardDlg dialog(project);
    const bool parsed = dialog.ParseText(fields, lines, table);
    EXPECT_EQ(dialog.GetRefusal(), c.refusal);
    if (!c.refusal.empty()) {
      EXPECT_FALSE(parsed);
      continue;
    }
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(dialog.OnImport());
    int id = 0;
    std::vector<float> values;
    ASSERT_TRUE(project.GetImportedCollection().FindByName("Count", id));
    project.GetImportedCollection().GetFloatValues(id, values);
    EXPECT_EQ(values, c.values);
  }
}

}  // namespace

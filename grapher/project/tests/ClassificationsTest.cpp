/*
 * Checks how a classification is built, written and read back. Builders fill a CClassInfo from a
 * source made of values, the item numbers they belong to and a name; the class bytes then follow
 * the order of the item list given to the builder. The results go through the text form, the
 * archive form and a subset copy. The last test compares thresholds on real project data with a
 * direct calculation.
 */
#include <gtest/gtest.h>

#include "project/archive/Archive.h"
#include "project/selections/ClassBuilders.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/GroupRules.h"
#include "project/tests/RecordingLog.h"
#include "project/tests/RecordingMessages.h"
#include "project/tests/SolutionProject.h"

using namespace grapher;

namespace {

// Item numbers start at 1, unlike class indices, which start at 0.
std::vector<int> Numbers(int n) {
  std::vector<int> items;
  for (int i = 1; i <= n; ++i) items.push_back(i);
  return items;
}

// Accepts the proposed limits unchanged. The vector is passed by reference, so another callback
// could edit it, and returning false cancels the build.
const ConfirmLimits kAccept = [](std::vector<float>&) { return true; };

}  // namespace

TEST(Classifications, TextFormAndItsFaults) {
  RecordingLog log;
  CClassInfo empty;
  std::string text;
  // A classification without items still exports one class, with a count of 0 members.
  ASSERT_TRUE(empty.ExportText({}, text));
  EXPECT_EQ(text, "0\r\nClassification\r\n1\r\nClass 1\r\n0\r\n");

  CClassInfo classes;
  BuildFromThresholds(classes, {1, 2, 3, 4, 5}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, "pH"}, {2, 4});
  ASSERT_TRUE(classes.ExportText({1, 2, 3, 4, 5}, text));
  // The layout is item count, name and class count, then for each class its name, member count and
  // members. With limits 2 and 4 the values 1 and 2, 3 and 4, and 5 form the classes, as a value
  // equal to a limit stays below it.
  EXPECT_EQ(text, "5\r\nClassification from values of pH\r\n3\r\npH-1\r\n2\r\n1\r\n2\r\npH-2\r\n2\r\n3\r\n4\r\npH-3\r\n1\r\n5\r\n");
  CClassInfo back;
  ASSERT_TRUE(back.ImportText({1, 2, 3, 4, 5}, text, log));
  std::string again;
  ASSERT_TRUE(back.ExportText({1, 2, 3, 4, 5}, again));
  EXPECT_EQ(again, text);
  // The item list must match the classification: two items cannot describe five.
  EXPECT_FALSE(back.ExportText({1, 2}, again));

  // Declaring 12 items where the project has 10: the two it lacks are skipped, each named, as a
  // pasted group names its absent members.
  std::string twelve = "12\r\nc\r\n1\r\nall\r\n12\r\n";
  for (int i = 1; i <= 12; ++i) twelve += std::to_string(i) + "\r\n";
  log.lines.clear();
  EXPECT_TRUE(back.ImportText(Numbers(10), twelve, log));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"3:Importing classification \"c\": index 11 absent in this project\r\n",
                                                 "3:Importing classification \"c\": index 12 absent in this project\r\n"}));
  const struct {
    std::string text;
    const char* message;
  } faults[] = {
      {"8\r\nc\r\n", "4:Classification read error: too short text\r\n"},
      {"10\r\nc\r\n1\r\nall\r\n10\r\n", "4:Classification read error: incorrect format\r\n"},
      {"8\r\nc\r\n1\r\nall\r\n8\r\n1\r\n2\r\n3\r\n", "4:Classification read error: too few items\r\n"},
      {"10\r\nc\r\n65\r\nall\r\n1\r\n1\r\n2\r\n", "4:Classification read error: incorrect format\r\n"},
      {"10\r\nc\r\n1\r\nall\r\n2\r\n1\r\n1\r\n", "4:Classification read error: incorrect format\r\n"},
      {"10\r\nc\r\n1\r\nall\r\n2\r\n1\r\n2\r\n", "4:Classification read error: not all items classified\r\n"},
  };
  for (const auto& f : faults) {
    log.lines.clear();
    // A fresh target and an emptied log keep one case from affecting the next, so the single line
    // belongs to this text.
    CClassInfo target;
    EXPECT_FALSE(target.ImportText(Numbers(10), f.text, log)) << f.text;
    ASSERT_EQ(log.lines.size(), 1u) << f.text;
    EXPECT_EQ(log.lines[0], f.message);
  }
}

TEST(Classifications, Builders) {
  CClassInfo classes;
  BuildFromDistinctValues(classes, {1, 2, 3, 4}, {{1, 1, 2, 3}, {1, 2, 3, 4}, "x"});
  EXPECT_EQ(classes.GetClassCount(), 3);
  EXPECT_EQ(classes.GetClasses(), (std::vector<std::uint8_t>{0, 0, 1, 2}));
  EXPECT_EQ(classes.GetClassNames()[1], "x = 2");

  // A value within 1e-6 above a distinct value belongs to that value's class.
  BuildFromDistinctValues(classes, {1, 2, 3}, {{1, 1.0000005f, 2.5f}, {1, 2, 3}, "x"});
  EXPECT_EQ(classes.GetClasses(), (std::vector<std::uint8_t>{0, 0, 1}));
  EXPECT_EQ(classes.GetClassNames()[1], "x = 2.5");

  std::vector<float> seventy;
  for (int i = 1; i <= 70; ++i) seventy.push_back(static_cast<float>(i));
  BuildFromDistinctValues(classes, Numbers(70), {seventy, Numbers(70), "v"});
  // The 63rd class collects the overflow: 1 to 62 get a class of their own, and the eight values
  // 63 to 70 share index 62, named after the last value that has its own class.
  EXPECT_EQ(classes.GetClassCount(), 63);
  EXPECT_EQ(classes.GetClassNames()[61], "v = 62");
  EXPECT_EQ(classes.GetClassNames()[62], "v > 62");
  EXPECT_EQ(std::count(classes.GetClasses().begin(), classes.GetClasses().end(), 62), 8);

  // Items without a value go to "Missing values"; classes without items disappear.
  BuildFromThresholds(classes, {1, 2, 3, 4}, {{1, 9}, {1, 2}, "t"}, {2, 4, 6});
  // Limits 2, 4 and 6 make four ranges. Value 1 falls in the first and 9 in the fourth; the empty
  // second and third vanish. The names keep their range number, so "t-4" has index 1.
  EXPECT_EQ(classes.GetClassNames(), (std::vector<std::string>{"t-1", "t-4", "Missing values"}));
  EXPECT_EQ(classes.GetClasses(), (std::vector<std::uint8_t>{0, 1, 2, 2}));

  BuildEqualIntervals(classes, Numbers(5), {{0, 1, 2, 3, 4}, Numbers(5), "e"}, 2, kAccept);
  // The range 0 to 4 splits at 2, and the value 2 itself stays in the lower class.
  EXPECT_EQ(classes.GetClasses(), (std::vector<std::uint8_t>{0, 0, 0, 1, 1}));
  std::vector<float> seen;
  BuildSelectedThresholds(classes, Numbers(5), {{1, 2, 3, 4, 5}, Numbers(5), "q"}, [&](std::vector<float>& limits) {
    seen = limits;
    return true;
  });
  // The callback sees the limits before the classes are made; for 1 to 5 these are the quartiles.
  EXPECT_EQ(seen, (std::vector<float>{2, 3, 4}));
  EXPECT_FALSE(BuildEqualIntervals(classes, Numbers(5), {{0, 1, 2, 3, 4}, Numbers(5), "e"}, 3,
                                   [](std::vector<float>&) { return false; }));
  BuildSimilarCounts(classes, Numbers(10), {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Numbers(10), "s"}, 5, kAccept);
  EXPECT_EQ(classes.GetClassCount(), 5);
}

TEST(Classifications, DummiesStoredFormAndSubsets) {
  RecordingLog log;
  RecordingMessages messages;
  CClassInfo classes;
  BuildFromDummies(classes, {1, 2, 3, 4}, {{{1, 0, 1}, {1, 2, 3}, "Hay"}, {{0, 0, 1}, {1, 2, 3}, "Pasture"}}, messages,
                   log);
  // Sample 1 is Hay, and sample 2, zero in both, is OTHER. Sample 3 is set in both, so the first
  // variable wins and a line is logged. Sample 4 has no data. Pasture wins no sample and gets no
  // class.
  EXPECT_EQ(classes.GetClassNames(), (std::vector<std::string>{"Hay", "OTHER", "MissingEntries"}));
  EXPECT_EQ(classes.GetClasses(), (std::vector<std::uint8_t>{0, 1, 0, 2}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "3:Sample 3 has nonzero value for more than one\r\nof the selected dummy variables!\r\n");

  Archive out;
  // Serialize works both ways: an archive made empty is written to, and one made from bytes is
  // read.
  classes.Serialize(out);
  CClassInfo loaded;
  Archive in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetClasses(), classes.GetClasses());
  EXPECT_EQ(loaded.GetClassNames(), classes.GetClassNames());
  std::vector<std::uint8_t> bad = out.Bytes();
  bad[4] = 1;  // one class, but class bytes up to 2
  Archive badIn(bad);
  // Loading checks the class bytes against the class count, since index 2 needs at least three
  // classes.
  EXPECT_THROW(loaded.Serialize(badIn), ArchiveError);

  CClassInfo subset;
  subset.CopySubset(classes, {4, 1}, {1, 2, 3, 4});
  // The result follows the order of the requested items, 4 then 1, and the class indices are kept,
  // not renumbered.
  EXPECT_EQ(subset.GetClasses(), (std::vector<std::uint8_t>{2, 0}));
  EXPECT_EQ(subset.GetItemCount(), 2);
}

TEST(Classifications, ByAVariableOfTheEngineRun) {
  SolutionProject p;
  // Soil depth of the environmental data over the solution's samples, in three thresholds.
  const int depth = CVarCollection::kEnvironmentalData | 3;
  ClassSource source;
  p.environment.GetFloatValues(depth, source.values);
  source.dataItems = MaskToItems(p.environmentMask);
  source.name = "SoilDpth";
  const std::vector<int> samples = p.Items(SolInfo::kSamp);
  CClassInfo classes;
  BuildFromThresholds(classes, samples, source, {20, 40});
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // This lookup holds only while the environmental data cover the samples without a gap, so that
    // sample n has its value at n - 1. Otherwise its place would have to be found through
    // dataItems.
    const float v = source.values[samples[i] - 1];
    const int expected = v <= 20 ? 0 : v <= 40 ? 1 : 2;
    EXPECT_EQ(classes.GetClasses()[i], expected) << samples[i];
  }
}

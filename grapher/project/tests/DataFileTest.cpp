/*
 * Checks how data files are found, read and turned into variables, and what tables and dialogs
 * then make of those variables. Most tests write a small file into a fresh folder, have a DataFile
 * open it by a name relative to a CON path, and compare the values read with ones worked out by
 * hand. Open comes before ReadData or ReadForImport, and ImportVariables gives nothing until
 * ReadForImport has run. RecordingMessages stands in for the user: its answer field replies to
 * questions and its shown list keeps the boxes. DataTable is tested on a stub project whose
 * collection, sample mask and solution labels the tests set directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "testing/LowerCaseFormat.h"
#include "testing/MadeLocale.h"
#include "testing/ReaderVerdicts.h"
#include "project/imports/DataFile.h"
#include "project/imports/DataTable.h"
#include "project/imports/DeleteImport.h"
#include "project/numeric/FormatText.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/TempFiles.h"
#include "project/tests/ImportedData.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"

using namespace grapher;
namespace fs = std::filesystem;

namespace {

// Three samples numbered 1, 2 and 4 of two variables; sample 2 holds only zeros.
const char* const kGappedFile =
    "gapped\n(I5,2F6.1)\n2\n    1   1.0   3.0\n    2   0.0   0.0\n    4   2.0   2.0\n    0   0.0   0.0\n"
    "Alpha   Beta\nS1      S2      S3      S4\n";

// Project stub that answers from its own public fields whatever data index it is asked for, so the
// second argument of DataTable makes no difference to what the stub returns. GetDataCollection
// hands out a pointer to a member, so the project has to outlive any use of that pointer.
struct DataFileProject : DataTableProject {
  const CVarCollection* GetDataCollection(int) const override { return &collection; }
  std::vector<std::uint8_t> GetDataSampleMask(int) const override { return mask; }
  void GetSolutionSamples(std::vector<int>& numbers, std::vector<TaggedLabel>& labels) const override {
    numbers = solutionNumbers;
    labels = solutionLabels;
  }
  CVarCollection collection;
  std::vector<std::uint8_t> mask;
  std::vector<int> solutionNumbers;
  std::vector<TaggedLabel> solutionLabels;
};

// Selection dialog without a window: Run records what it was asked and gives back the prepared
// answer. The text in seen stays empty until Run is called, which lets a test prove that no dialog
// was opened.
struct ScriptedSelection : ListSelectDialog {
  bool Run(const std::string& title, const std::string& prompt, const std::vector<std::string>& names,
           std::vector<bool>& checked) override {
    seen = title + "|" + prompt + "|" + std::to_string(names.size());
    // Replaces the caller's whole list of marks, so choice needs one entry for each name offered,
    // in the same order.
    checked = choice;
    return ok;
  }
  std::vector<bool> choice;
  bool ok = true;
  std::string seen;
};

}  // namespace

TEST(DataFile, LocatesNamesBesideTheConFile) {
  const fs::path folder = testfiles::FreshFolder();
  fs::create_directories(folder / "data");
  // Two files share one name, so the resolved path shows which folder was searched.
  testfiles::Write(folder / "data" / "spe.dta", "x");
  testfiles::Write(folder / "spe.dta", "x");
  const std::string con = (folder / "a.con").string();
  RecordingMessages messages;
  DataFile file(messages);
  std::string resolved;
  // The backslash is a directory separator here, and the relative path starts from the folder of
  // the CON file. That CON file is never written; its path alone is enough.
  ASSERT_TRUE(file.Locate("data\\spe.dta", con, resolved));
  EXPECT_EQ(resolved, (folder / "data" / "spe.dta").string());
  ASSERT_TRUE(file.Locate(".\\spe.dta", con, resolved));
  EXPECT_EQ(resolved, (folder / "spe.dta").string());
  // A path of another system: the drive goes; missing there, the file beside the CON file is
  // offered to the user.
  ASSERT_TRUE(file.Locate("C:\\proj\\data\\spe.dta", con, resolved));
  // The fallback uses the bare file name beside the CON file, although data/spe.dta exists as
  // well.
  EXPECT_EQ(resolved, (folder / "spe.dta").string());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 536);
  EXPECT_NE(messages.shown[0].text.find("File \"spe.dta\" not at expected place"), std::string::npos);
  // The same lookup as before, but the user now declines the file that was found, so Locate has to
  // fail.
  messages.answer = false;
  EXPECT_FALSE(file.Locate("C:\\proj\\data\\spe.dta", con, resolved));
  EXPECT_FALSE(file.Locate("missing.dta", con, resolved));
  EXPECT_TRUE(file.HasFailed());
  EXPECT_FALSE(file.GetMessage().empty());
}

TEST(DataFile, ReadsGappedSampleNumbersIntoACollection) {
  const fs::path folder = testfiles::FreshFolder();
  // The row numbered 0 ends the data, so three samples are read. Names follow in fields of eight
  // characters, and S3 has a label although no row carries the number 3.
  testfiles::Write(folder / "gap.dta", kGappedFile);
  RecordingMessages messages;
  DataFile file(messages);
  ASSERT_TRUE(file.Open("gap.dta", (folder / "a.con").string())) << file.GetMessage();
  int samples = 0, variables = 0;
  ASSERT_TRUE(file.GetSizes(samples, variables));
  // The size is the highest sample number, not the number of rows: samples 1, 2 and 4 give 4.
  EXPECT_EQ(samples, 4);
  EXPECT_EQ(variables, 2);
  // Each flag starts as the opposite of the expected answer, so a flag that GetFormat left
  // untouched would fail the test.
  bool sol = true, full = false, free = true;
  file.GetFormat(sol, full, free);
  EXPECT_FALSE(sol);
  EXPECT_TRUE(full);
  EXPECT_FALSE(free);

  DataFileProject project;
  project.collection.SetType(CVarCollection::kSpeciesData);
  std::vector<bool> mask;
  int count = 0;
  ASSERT_TRUE(file.ReadData(project.collection, mask, count));
  EXPECT_EQ(count, 4);
  // The mask is indexed by sample number minus one, so the missing sample 3 is the false at
  // position 2.
  EXPECT_EQ(mask, (std::vector<bool>{true, true, false, true}));
  std::vector<float> alpha;
  // Within the collection's type the labels have number 1, so the data variables start at 2.
  ASSERT_TRUE(project.collection.GetFloatValues(CVarCollection::kSpeciesData | 2, alpha));
  // Values are packed in the order of the rows, not placed by sample number: samples 1, 2 and 4
  // give 1, 0 and 2, and the unused fourth place holds 0. Placed by number they would read 1, 0,
  // 0, 2.
  EXPECT_EQ(alpha, (std::vector<float>{1, 0, 2, 0}));
  EXPECT_EQ(project.collection.GetVariableName(CVarCollection::kSpeciesData | 2), "Alpha");  // float names are trimmed
  std::vector<TaggedLabel> labels;
  ASSERT_TRUE(project.collection.GetLabels(CVarCollection::kSpeciesData | 1, labels));
  // Labels, unlike values, are placed by sample number, so S4 is at index 3 and the label of the
  // absent sample keeps its place.
  EXPECT_EQ(labels[3], TaggedLabel("S4", 4));

  // The same mask as ReadData returned, written out again because the project holds bytes and not
  // a vector of bool.
  project.mask = {1, 1, 0, 1};
  const DataTable table(project, 0);
  EXPECT_EQ(table.GetSampleCount(), 3);
  EXPECT_EQ(table.GetVariableCount(), 2);
  std::vector<float> values;
  std::string label;
  // Table positions count the present samples from 0, so position 2 is the third one, sample 4.
  ASSERT_TRUE(table.GetSampleValues(2, values, label));
  EXPECT_EQ(values, (std::vector<float>{2, 2}));
  EXPECT_EQ(label, "S4");
  EXPECT_DOUBLE_EQ(table.GetSampleTotal(0), 4);
  // Sample 1 holds 1 and 3: the mean is 2, the squared deviations add up to 2, and the divisor is
  // the number of variables less one, here 1.
  EXPECT_DOUBLE_EQ(table.GetSampleVariance(0), 2);

  // The all-zero sample (position 1) gives 0 everywhere and is degenerate except in the count.
  const struct {
    // Expected values for sample 1, whose shares are 1/4 and 3/4. Type 0 counts the species, 2.
    // Type 1 is the exponential of the Shannon entropy, exp(0.562) or about 1.755. Type 2 is the
    // inverse of the summed squared shares, 1 / 0.625 = 1.6. With log set, the logarithm of the
    // same measure is expected, and there even the count is degenerate for the empty sample.
    bool log;
    int type;
    float first;
    int degenerate;
  } cases[] = {{false, 0, 2, 0},
               {true, 0, std::log(2.0f), 1},
               {false, 1, std::exp(-(0.25f * std::log(0.25f) + 0.75f * std::log(0.75f))), 1},
               {true, 1, -(0.25f * std::log(0.25f) + 0.75f * std::log(0.75f)), 1},
               {false, 2, 1 / (0.0625f + 0.5625f), 1},
               {true, 2, -std::log(0.0625f + 0.5625f), 1}};
  for (const auto& c : cases) {
    std::vector<float> diversity;
    // Starts at a number no case expects, so a call that leaves it unset is noticed.
    int degenerate = -1;
    ASSERT_TRUE(c.log ? table.GetSampleLogDiversity(c.type, diversity, degenerate)
                      : table.GetSampleDiversity(c.type, diversity, degenerate));
    ASSERT_EQ(diversity.size(), 3u);
    EXPECT_NEAR(diversity[0], c.first, 1e-5) << c.log << c.type;
    EXPECT_EQ(diversity[1], 0) << c.log << c.type;
    EXPECT_EQ(degenerate, c.degenerate) << c.log << c.type;
  }
  std::vector<float> none;
  int degenerate = 0;
  // Types run from 0 to 2; another one is refused by the return value.
  EXPECT_FALSE(table.GetSampleDiversity(3, none, degenerate));

  // Group members are variable positions counted from 1, not collection numbers: item 2 picks
  // Beta, with 3, 0 and 2, while number 2 in the collection is Alpha.
  struct Second : ItemMembership {
    bool Contains(int item) const override { return item == 2; }
  } second;
  std::vector<float> sums;
  table.GetGroupSums(sums, second, false);
  EXPECT_EQ(sums, (std::vector<float>{3, 0, 2}));
  // With the last argument true, the group's nonzero values are counted instead of added, so 3, 0,
  // 2 becomes 1, 0, 1.
  table.GetGroupSums(sums, second, true);
  EXPECT_EQ(sums, (std::vector<float>{1, 0, 1}));
}

// gradplot takes the user's locale: a format line in lower case reads under a Turkish one too.
TEST(DataFile, ALowerCaseFormatReadsUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  // If the locale had not taken effect, the rest would pass without testing anything about it.
  ASSERT_TRUE(under.taken());
  const fs::path folder = testfiles::FreshFolder();
  readertest::lowerCaseFormatFile(folder);
  RecordingMessages messages;
  DataFile file(messages);
  ASSERT_TRUE(file.Open(readertest::kLowerCaseFormatFile, (folder / "a.con").string())) << file.GetMessage();
  int samples = 0, variables = 0;
  ASSERT_TRUE(file.GetSizes(samples, variables));
  EXPECT_EQ(samples, 30);
  EXPECT_EQ(variables, 7);
  DataFileProject project;
  project.collection.SetType(CVarCollection::kEnvironmentalData);
  std::vector<bool> mask;
  int count = 0;
  ASSERT_TRUE(file.ReadData(project.collection, mask, count)) << file.GetMessage();
  EXPECT_EQ(count, 30);
  std::vector<float> moisture;
  ASSERT_TRUE(project.collection.GetFloatValues(CVarCollection::kEnvironmentalData | 2, moisture));
  EXPECT_FLOAT_EQ(moisture.front(), 7.17f);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(DataFile, ColumnsOfALongTableHoldEveryRowInOrder) {
  // More samples than the rows copied into columns at a time, in several bands and a part.
  constexpr int kSamples = 600;
  std::string text = "long\n(I5,3F6.1)\n3\n";
  // Gives each cell of the table a different number, so a swapped row or column cannot go unseen.
  // Halves print exactly with one decimal, and the largest, (1800 + 2) / 2 = 901.0, fits the field
  // of six characters.
  auto value = [](int sample, int variable) { return static_cast<float>(sample * 3 + variable) / 2; };
  for (int i = 1; i <= kSamples; ++i)
    text += Format("%5d%6.1f%6.1f%6.1f\n", i, value(i, 0), value(i, 1), value(i, 2));
  text += "    0   0.0   0.0   0.0\nV1      V2      V3\n";
  // Labels are padded to eight characters and written ten to a line.
  for (int i = 1; i <= kSamples; ++i) text += Format("S%-7d", i) + (i % 10 == 0 ? "\n" : "");
  const fs::path folder = testfiles::FreshFolder();
  testfiles::Write(folder / "long.dta", text);
  RecordingMessages messages;
  DataFile file(messages);
  ASSERT_TRUE(file.Open("long.dta", (folder / "a.con").string())) << file.GetMessage();
  CVarCollection collection;
  collection.SetType(CVarCollection::kSpeciesData);
  std::vector<bool> mask;
  int count = 0;
  ASSERT_TRUE(file.ReadData(collection, mask, count));
  ASSERT_EQ(count, kSamples);
  for (int j = 0; j < 3; ++j) {
    std::vector<float> column;
    ASSERT_TRUE(collection.GetFloatValues(CVarCollection::kSpeciesData | (j + 2), column));
    std::vector<float> expected;
    for (int i = 1; i <= kSamples; ++i) expected.push_back(value(i, j));
    EXPECT_EQ(column, expected) << j;
  }
  fs::remove_all(folder);
}

// A species counts as present wherever its value is not 0, in any units of the data.
TEST(DataFile, SpeciesCountsAndGroupCountsDoNotDependOnTheUnits) {
  // A fixed threshold for zero would lose the species at 1e-12, so only a comparison with 0 itself
  // gives the same counts in all these units.
  for (const float unit : {1.0f, 1e-12f, 1e-6f, 1e6f, 1e12f}) {
    DataFileProject project;
    project.collection.AddFloatVariable({1 * unit, 0, 3 * unit}, "a");
    project.collection.AddFloatVariable({2 * unit, 5 * unit, 0}, "b");
    project.mask = {1, 1, 1};
    const DataTable table(project, 2);
    EXPECT_EQ(table.GetSampleSpeciesCount(0), 2) << unit;
    EXPECT_EQ(table.GetSampleSpeciesCount(1), 1) << unit;
    EXPECT_EQ(table.GetSampleSpeciesCount(2), 1) << unit;
  }
}

TEST(DataFile, TableLabelsFallBackOnTheSolutionOrNumbers) {
  DataFileProject project;
  project.collection.AddFloatVariable({1, 2}, "x");
  project.mask = {1, 0, 1};
  // The availability mask comes back as the project gave it, with the gap for sample 2 kept.
  EXPECT_EQ(DataTable(project, 2).GetSampleAvailability().GetMask(), project.mask);
  std::vector<float> values;
  std::string label;
  DataTable(project, 2).GetSampleValues(1, values, label);
  // With neither labels in the data nor solution samples, the name is built from the position plus
  // one: position 1 gives Sam2, although the mask makes it sample 3.
  EXPECT_EQ(label, "Sam2");
  project.solutionNumbers = {1, 3};
  project.solutionLabels = {TaggedLabel("R1", 1), TaggedLabel("R3", 3)};
  // Once the solution supplies numbers and labels, the same position takes the label of sample 3.
  DataTable(project, 2).GetSampleValues(1, values, label);
  EXPECT_EQ(label, "R3");
  int degenerate = 0;
  EXPECT_FALSE(DataTable(project, 2).GetSampleDiversity(0, values, degenerate));  // one variable only
}

TEST(DataFile, ImportsCheckedVariablesUnderAnIndex) {
  const fs::path folder = testfiles::FreshFolder();
  testfiles::Write(folder / "gap.dta", kGappedFile);
  RecordingMessages messages;
  DataFile file(messages);
  ASSERT_TRUE(file.Open("gap.dta", (folder / "a.con").string()));
  ImportedData project;
  ScriptedSelection dialog;
  dialog.choice = {false, false};
  EXPECT_FALSE(file.ImportVariables(project, dialog));  // nothing read yet
  EXPECT_EQ(dialog.seen, "");
  ASSERT_TRUE(file.ReadForImport());
  // Accepting the dialog with nothing checked counts as no import and leaves the collection empty.
  EXPECT_FALSE(file.ImportVariables(project, dialog));
  EXPECT_EQ(project.collection.GetVariableCount(), 0);
  dialog.ok = false;
  ASSERT_TRUE(file.ReadForImport());
  EXPECT_FALSE(file.ImportVariables(project, dialog));
  dialog.ok = true;
  dialog.choice = {false, true};
  ASSERT_TRUE(file.ReadForImport());
  ASSERT_TRUE(file.ImportVariables(project, dialog));
  EXPECT_EQ(dialog.seen, "Available Variables|Checked variables will be imported:|2");
  // The low 16 bits of the type are free for the variable's number: the index becomes 0x4010001
  // and the one imported variable 0x4010002.
  EXPECT_EQ(project.collection.GetType(), 0x4010000);
  std::vector<int> index;
  ASSERT_TRUE(project.collection.GetIndexValues(0x4010001, index));
  // The index holds the real sample numbers and has no padding, so its length matches the imported
  // values, which lack the trailing 0 that ReadData leaves.
  EXPECT_EQ(index, (std::vector<int>{1, 2, 4}));
  std::vector<float> beta;
  ASSERT_TRUE(project.collection.GetFloatValues(0x4010002, beta));
  EXPECT_EQ(beta, (std::vector<float>{3, 0, 2}));
  ASSERT_EQ(project.pairs.GetCount(), 1);
  // A pair names the variable first and its index second; DeleteImportDlg works from the same
  // order.
  EXPECT_EQ(project.pairs.GetAt(0), (InteractionList::Pair{0x4010002, 0x4010001}));
}

TEST(DataFile, ReaderFailuresAndSolFiles) {
  const fs::path folder = testfiles::FreshFolder();
  testfiles::Write(folder / "bad.dta", "title\n(I5,F6.1)\n1\n    1   x.x\n");
  RecordingMessages messages;
  DataFile bad(messages);
  // A value that cannot be read, here x.x in the first row, already fails the open.
  EXPECT_FALSE(bad.Open("bad.dta", (folder / "a.con").string()));
  EXPECT_TRUE(bad.HasFailed());
  EXPECT_FALSE(bad.GetMessage().empty());
  EXPECT_NE(bad.GetMessage().back(), ' ');

  const fs::path run = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Ca, .environment = ""});
  ASSERT_FALSE(run.empty());
  DataFile sol(messages);
  ASSERT_TRUE(sol.Open("run.sol", (run / "a.con").string())) << sol.GetMessage();
  // Only this flag is checked for a SOL file, so it starts out false.
  bool solAsData = false, full = true, free = true;
  sol.GetFormat(solAsData, full, free);
  EXPECT_TRUE(solAsData);
}

// The reader's refusals fail the open; the values of a file read with a warning come with a
// box naming what was passed over, once per read or import.
TEST(DataFile, TheReadersRefusalAndWarningAreShown) {
  const fs::path folder = testfiles::FreshFolder();
  const std::string con = (folder / "a.con").string();
  for (const readertest::Verdict& v : readertest::verdicts()) {
    SCOPED_TRACE(v.name);
    testfiles::Write(folder / v.name, v.text);
    // Fresh for each verdict, because the counts of boxes below start from none.
    RecordingMessages messages;
    DataFile file(messages);
    if (!v.refusal.empty()) {
      EXPECT_FALSE(file.Open(v.name, con));
      // The reader's text arrives with one blank in front of it.
      EXPECT_EQ(file.GetMessage(), " " + v.refusal);
      continue;
    }
    ASSERT_TRUE(file.Open(v.name, con)) << file.GetMessage();
    EXPECT_TRUE(messages.shown.empty());  // opening only probes
    const std::string warning = "Data file\r\n" + (folder / v.name).string() + "\r\n" + v.warning;
    DataFileProject project;
    std::vector<bool> mask;
    int count = 0;
    ASSERT_TRUE(file.ReadData(project.collection, mask, count));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, warning);
    ImportedData imported;
    ScriptedSelection dialog;
    dialog.choice = {true, false};
    ASSERT_TRUE(file.ReadForImport());
    ASSERT_TRUE(file.ImportVariables(imported, dialog));
    // One box came from ReadData, and the import adds one more for its two calls together.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, warning);
  }
}

TEST(DataFile, DeleteImportRemovesUnusedIndexVariables) {
  ImportedData project;
  CVarCollection& imported = project.collection;
  imported.SetType(0x4010000);
  const int index1 = imported.AddIndexVariable({1, 2}, "An Index");
  const int a = imported.AddFloatVariable({1, 2}, "a");
  const int index2 = imported.AddIndexVariable({1, 3}, "An Index");
  const int b = imported.AddFloatVariable({3, 4}, "b");
  const int c = imported.AddFloatVariable({5, 6}, "c");
  // Index1 serves a alone, while index2 is shared by b and c, so deleting a and b should free the
  // first index and keep the second.
  project.pairs.Add({a, index1});
  project.pairs.Add({b, index2});
  project.pairs.Add({c, index2});

  RecordingMessages messages;
  DeleteImportDlg dialog(project, messages);
  // The list offers the three data variables and leaves out the two indexes.
  ASSERT_EQ(dialog.GetEntries().size(), 3u);
  EXPECT_EQ(dialog.GetEntries()[1].name, "b");
  EXPECT_FALSE(dialog.OnDelete({}));
  EXPECT_EQ(messages.shown.back().text, "To delete variables, you must first\r\nselect them in the list!");
  messages.answer = false;
  // The numbers passed are positions in the list of entries, not variable ids. The user declines
  // here, so all five variables stay.
  EXPECT_FALSE(dialog.OnDelete({0}));
  EXPECT_EQ(imported.GetVariableCount(), 5);
  EXPECT_EQ(messages.shown.back().text, "The selected variable(s) will be deleted! Continue?");
  EXPECT_TRUE(messages.shown.back().noByDefault);  // a single Return keeps them
  messages.answer = true;
  ASSERT_TRUE(dialog.OnDelete({0, 1}));
  EXPECT_EQ(imported.GetVariableType(a), VarBase::kNoKind);
  EXPECT_EQ(imported.GetVariableType(index1), VarBase::kNoKind);  // its last user went
  EXPECT_EQ(imported.GetVariableType(index2), VarBase::kIndex);   // c still uses it
  ASSERT_EQ(project.pairs.GetCount(), 1);
  // The remaining pair still holds the ids from before, so a deletion must not renumber the
  // variables that are left.
  EXPECT_EQ(project.pairs.GetAt(0), (InteractionList::Pair{c, index2}));
}

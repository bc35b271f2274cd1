/*
 * Replays permutations from small files and checks both the zero-based result and the exact words
 * of a refusal. Text goes through readFrom(), which writes it to a fresh folder, opens it and
 * reads the requested number of records. Status 109 marks records that are numeric but unusable or
 * too few, and 110 marks text that cannot be read as a whole number. The last test takes the same
 * kind of fault through a whole engine run in both builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "permutation/FilePermutations.h"
#include "permutation/PermutationRuns.h"
#include "tests/CapturedEngine.h"

namespace engine {
namespace {

FilePermutations readFrom(const std::string& records, int n, int count) {
  const std::filesystem::path folder = testfolder::fresh();
  testfolder::write(folder / "perms.per", records);
  PermutationFile file;
  // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot stand in
  // a function that returns one.
  EXPECT_TRUE(file.open((folder / "perms.per").string()));
  FilePermutations read = readTestPermutations(file, n, count);
  // The name as given, so that the words compare.
  const std::string path = (folder / "perms.per").string();
  // The folder differs between runs, so the full path in the fault is cut down to the bare file
  // name before the expected words are compared.
  if (const auto at = read.fault.find(path); at != std::string::npos) read.fault.replace(at, path.size(), "perms.per");
  return read;
}

TEST(PermutationFile, ReplaysRecordsExactly) {
  // A record may span lines; the next starts on the line after its last value; r*v
  // repeats and a slash may close a record; CR LF line ends read alike.
  const FilePermutations read = readFrom("3 1\r\n2 9 9\n2,3,1\n1*3 1*2 1/ 7\n", 3, 3);
  ASSERT_EQ(read.status, 0) << read.fault;
  // Sample numbers lose 1 and the records lie one after another, three entries each. The first
  // record takes 3 1 from one line and 2 from the next, skipping 9 9, and becomes 2, 0, 1; the
  // last reads 3, 2, 1 before the slash, so the 7 is ignored.
  EXPECT_EQ(read.pis, (std::vector<int>{2, 0, 1, 1, 2, 0, 2, 1, 0}));
  EXPECT_EQ(read.distinct, 3);
  EXPECT_FALSE(read.permutesNothing);
}

TEST(PermutationFile, ARecordThatCannotServeIsNamedWithItsLineAndWhy) {
  struct Case {
    const char* records;
    int count;
    int status;
    const char* fault;
  };
  const Case cases[] = {
      {"2 2 2\n", 1, 109, "Invalid line in permutation file perms.per, line 1: sample 2 stands twice in the record"},
      {"3 1 2\n\n1 2 4\n", 2, 109, "Invalid line in permutation file perms.per, line 3: 4 is not a sample number from 1 to 3"},
      {"3 1\n1\n", 1, 109, "Invalid line in permutation file perms.per, lines 1-2: sample 1 stands twice in the record"},
      {"0 1 2\n", 1, 109, "Invalid line in permutation file perms.per, line 1: 0 is not a sample number from 1 to 3"},
      {"1 2/\n", 1, 109, "Invalid line in permutation file perms.per, line 1: the record gives 2 of the 3 sample numbers"},
      {"3 1 2\n1 2\n", 2, 109,
       "Invalid line in permutation file perms.per, line 2: the file ends within the record, after 2 of the 3 sample "
       "numbers"},
      {"3 1 2\n3 x 2\n", 2, 110, "Error reading permutation file perms.per, line 2: \"x\" is not a whole number"},
      {"2.0 1 3\n", 1, 110, "Error reading permutation file perms.per, line 1: \"2.0\" is not a whole number"},
      {"Species data 1234567890\n1 2 3\n", 1, 110,
       "Error reading permutation file perms.per, line 1: \"Species\" is not a whole number"},
      {"123456789012345678901234567890 1 2\n", 1, 110,
       "Error reading permutation file perms.per, line 1: \"12345678901234567890...\" is too large a number"},
      {"1234567890123456789012345x 1 2\n", 1, 110,
       "Error reading permutation file perms.per, line 1: \"12345678901234567890...\" is not a whole number"},
      // A letter the cut would split goes whole: an e with its accent after it, a letter of three bytes.
      {"1234567890123456789e\xcc\x81 1 2\n", 1, 110,
       "Error reading permutation file perms.per, line 1: \"1234567890123456789...\" is not a whole number"},
      {"123456789012345678\xe8\x8d\x89x 1 2\n", 1, 110,
       "Error reading permutation file perms.per, line 1: \"123456789012345678...\" is not a whole number"},
      {"3 1 2\n2 3 1\n\n", 3, 109,
       "Too few records in permutation file perms.per: the file ends after 2 of the 3 permutations the test asks for"},
      {"", 19, 109,
       "Too few records in permutation file perms.per: the file ends after 0 of the 19 permutations the test asks for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    const FilePermutations read = readFrom(c.records, 3, c.count);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.fault, c.fault);
  }
}

TEST(PermutationFile, RecordsThatRepeatOrPermuteNothingAreCounted) {
  struct Case {
    const char* records;
    int count;
    long long distinct;
    bool permutesNothing;
  };
  // Only the requested records count: the first case asks for two, so its third, which would give
  // sample 1 three times, does no harm. One distinct record is not the same as permuting nothing:
  // 3 1 2 given twice has distinct 1 but still moves samples.
  for (const Case c : {Case{"1 2 3\n1,2,3\n3*1/\n", 2, 1, true}, Case{"2 1 3\n1 2 3\n2 1 3\n", 3, 2, false},
                       Case{"3 1 2\n3 1 2\n", 2, 1, false}, Case{"1 2 3\n2 3 1\n1 2 3\n", 2, 2, false}}) {
    SCOPED_TRACE(c.records);
    const FilePermutations read = readFrom(c.records, 3, c.count);
    ASSERT_EQ(read.status, 0) << read.fault;
    EXPECT_EQ(read.count(), c.count);
    EXPECT_EQ(read.distinct, c.distinct);
    EXPECT_EQ(read.permutesNothing, c.permutesNothing);
  }
}

// Both builds stop before the test, with the same words: the console's on the screen and in
// the print file, the library's as its message.
TEST(PermutationFile, BothBuildsStopOnAFileThatCannotServeTheTest) {
  for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    CapturedEngine c("", build, testfolder::fresh());
    testfolder::write(c.folder / "perms.per", "3 1 2\n3 x 2\n");
    c.engine.permutation.design = PermutationDesign::unrestricted(3);
    c.engine.permutation.design.wholeKind[0] = kFromFile;
    ASSERT_TRUE(c.engine.permutation.file.open((c.folder / "perms.per").string()));
    // Two permutations are asked for because the first record is sound and the fault stands in the
    // second.
    EXPECT_EQ(c.run([&] { testPermutesNothing(c.engine, 2); }), 110);
    const std::string words =
        "Error reading permutation file " + (c.folder / "perms.per").string() + ", line 2: \"x\" is not a whole number";
    // The screen text adds the starred request to rerun, whereas the library's message must be the
    // bare words, without stars or line end.
    EXPECT_TRUE(c.shown(" **** " + words + "\n **** Please check and rerun\n"));
    EXPECT_NE(c.printed().find(" **** " + words + "\n"), std::string::npos);
    if (build == EngineBuild::Library) {
      EXPECT_EQ(c.message, words);
    }
  }
}

}  // namespace
}  // namespace engine

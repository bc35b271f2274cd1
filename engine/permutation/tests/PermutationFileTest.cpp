#include <gtest/gtest.h>

#include <vector>

#include "tests/CapturedEngine.h"
#include "permutation/NextPermutation.h"

namespace engine {
namespace {

struct FileRun : CapturedEngine {
  FileRun(const std::string& records, int n, EngineBuild build = EngineBuild::Console)
      : CapturedEngine("", build, testfolder::fresh()), pi(static_cast<std::size_t>(n)) {
    testfolder::write(folder / "perms.per", records);
    engine.permutation.design = PermutationDesign::unrestricted(n);
    engine.permutation.design.wholeKind[0] = kFromFile;
    EXPECT_TRUE(engine.permutation.file.open((folder / "perms.per").string()));
    for (int p = 0; p < n; ++p) pi[static_cast<std::size_t>(p)] = p;
  }
  int next() { return run([&] { nextPermutation(engine, pi); }); }
  std::vector<int> pi;
};

TEST(PermutationFile, ReplaysRecordsExactly) {
  // A record may span lines; the next starts on the line after its last value; r*v
  // repeats and a slash may close a record; CR LF line ends read alike.
  FileRun f("3 1\r\n2 9 9\n2,3,1\n1*3 1*2 1/ 7\n3*1\n", 3);
  const std::vector<std::vector<int>> expected = {{2, 0, 1}, {1, 2, 0}, {2, 1, 0}};
  for (const auto& e : expected) {
    ASSERT_EQ(f.next(), 0);
    EXPECT_EQ(f.pi, e);
  }
  EXPECT_EQ(f.next(), 109);  // 3 1 1: not a permutation
  EXPECT_TRUE(f.shown(" **** ERROR: values read for next permutation do not form a permutation"));
}

TEST(PermutationFile, RecordsThatAreNoPermutationStop) {
  struct Case {
    const char* records;
    const char* what;
  };
  for (const Case c : {Case{"2 2 2\n", "a sample twice passes a sum check"}, Case{"1 2 4\n", "a sample missing"},
                       Case{"1 2 3\n", "the file ends before the second record"}, Case{"1 2\n", "a short last record"}}) {
    SCOPED_TRACE(c.what);
    FileRun console(c.records, 3);
    int status = console.next();
    if (std::string(c.what).find("second") != std::string::npos) status = console.next();
    EXPECT_EQ(status, 109);
    EXPECT_NE(console.printed().find(" **** Please check and rerun"), std::string::npos);

    FileRun library(c.records, 3, EngineBuild::Library);
    status = library.next();
    if (std::string(c.what).find("second") != std::string::npos) status = library.next();
    EXPECT_EQ(status, 109);
    EXPECT_EQ(library.message, "Invalid line in permutation file");
    EXPECT_FALSE(library.shown("do not form"));
  }
}

TEST(PermutationFile, UnreadableRecordRepeatsThePreviousPermutation) {
  FileRun console("3 1 2\n3 x 2\n2 3 1\n", 3);
  ASSERT_EQ(console.next(), 0);
  ASSERT_EQ(console.next(), 0);
  EXPECT_EQ(console.pi, (std::vector<int>{2, 0, 1}));
  EXPECT_NE(console.printed().find(" **** ERROR reading new permutation\n **** Previous permutation repeated"),
            std::string::npos);
  ASSERT_EQ(console.next(), 0);
  EXPECT_EQ(console.pi, (std::vector<int>{1, 2, 0}));

  FileRun library("3 x 2\n", 3, EngineBuild::Library);
  EXPECT_EQ(library.next(), 110);
  EXPECT_EQ(library.message, "Error reading permutation file");
}

}  // namespace
}  // namespace engine

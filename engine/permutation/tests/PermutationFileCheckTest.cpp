// A file of permutations checked before its test reads it, record by record as the test
// would: what cannot serve is named, what runs out after whole records is left to the run.
#include <gtest/gtest.h>

#include <string>

#include "permutation/PermutationFileCheck.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

TEST(PermutationFileCheck, NamesTheFirstRecordTheTestCannotUse) {
  const struct {
    const char* what;
    const char* records;
    int asked;
    const char* said;  // a part of the reason; empty when the records serve
  } cases[] = {
      {"whole records", "3 1 2\n2 3 1\n", 2, ""},
      {"records that run out after whole ones", "3 1 2\n2 3 1\n", 5, ""},
      {"a faulty record after those read", "3 1 2\n1 2 4\n", 1, ""},
      {"an empty file", "", 1, "Too few records in permutation file "},
      {"blank lines only", "\n \n", 1, "Too few records in permutation file "},
      {"a record of fewer values, the next line's first taken, then one the file ends within", "3 1\n2 3 1\n1 2\n", 3,
       "Invalid line in permutation file "},
      {"a sample twice", "3 1 2\n2 2 1\n", 2, ", line 2: sample 2 stands twice"},
      {"a value that is no number", "3 1 2\n3 x 2\n", 2, ", line 2: \"x\" is not a whole number"},
  };
  const auto folder = testfolder::fresh();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (folder / "perms.per").string();
    testfolder::write(path, c.records);
    const std::string said = unfitPermutationRecords(path, 3, c.asked);
    if (*c.said == '\0') {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      EXPECT_NE(said.find(path), std::string::npos) << said;
    }
  }
  const std::string missing = (folder / "missing.per").string();
  EXPECT_EQ(unfitPermutationRecords(missing, 3, 1).rfind("Cannot open the file with permutations: " + missing, 0), 0u);
}

}  // namespace
}  // namespace engine

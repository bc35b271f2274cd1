// Covariable blocks through both reader libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFileReading.h"
#include "tests/EntryCall.h"
#include "tests/TempFile.h"

namespace entrytest {
namespace {

// Factors A and B as dummies A1 A2 B1 B2, and a covariable X; no rows for samples 3 and 6.
const std::string kCrossed =
    "crossed\n(I5,5F4.0)\n5\n"
    "    1   1   0   1   0   5\n"   // a1 b1
    "    2   1   0   0   1   6\n"   // a1 b2
    "    4   0   1   1   0   5\n"   // a2 b1
    "    5   0   1   0   1   7\n"   // a2 b2
    "    7   1   0   0   1   5\n"   // a1 b2
    "    8   0   1   1   0   9\n"   // a2 b1
    "    0\n";

std::vector<int> blocks(const EntryCall& c) { return {c.blockOfSample.items().begin(), c.blockOfSample.items().end()}; }

EntryCall blockCall(const std::string& path, int nSamples, int nVars, std::vector<int> mask) {
  EntryCall c;
  c.fileName = path;
  c.blockFlag = 1;
  c.nSamples = nSamples;
  c.nVars = nVars;
  c.valueCapacity = nSamples * nVars;
  c.blockMask = std::move(mask);
  return c;
}

TEST(ReaderBlocks, CrossedDummyFactorsGiveOneBlockPerCombinationAndGapsGetBlockZero) {
  const std::string path = testfiles::write("crossed.dta", kCrossed);
  // All four dummies, or one dummy of each factor: either way four combinations.
  for (const std::vector<int>& mask : {std::vector<int>{1, 1, 1, 1, 0}, std::vector<int>{1, 0, 1, 0, 0}}) {
    for (Entry entry : {Entry::C, Entry::FrontEnd}) {
      SCOPED_TRACE(entryName(entry));
      EntryCall c = blockCall(path, 8, 5, mask);
      call(entry, c);
      ASSERT_EQ(c.result, 1) << c.messageText();
      EXPECT_EQ(c.nBlocks, 4);
      EXPECT_EQ(blocks(c), (std::vector<int>{1, 2, 0, 3, 4, 0, 2, 3}));
      EXPECT_EQ(c.nSamples, 8);
      EXPECT_TRUE(c.guardsIntact());
    }
  }
}

TEST(ReaderBlocks, MaskReachesInteractionVariablesAndIsCutToThem) {
  const std::string path = testfiles::write("crossed.dta", kCrossed);
  for (Entry entry : {Entry::C, Entry::FrontEnd}) {
    SCOPED_TRACE(entryName(entry));
    EntryCall c = blockCall(path, 8, 6, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    c.nInteractions = 1;
    c.interactionFirst = {1};  // A1 * B1: 1 for a1 b1 only
    c.interactionSecond = {3};
    call(entry, c);
    ASSERT_EQ(c.result, 1) << c.messageText();
    EXPECT_EQ(c.nMask, 6);
    EXPECT_EQ(c.nBlocks, 2);
    EXPECT_EQ(blocks(c), (std::vector<int>{1, 2, 0, 2, 2, 0, 2, 2}));
  }
}

TEST(ReaderBlocks, ManagementDummiesOfTheExampleMakeFourBlocks) {
  const std::string path = examplePath("valley_env.dta");
  const datafile::DataTable env = datafile::readDataTable(path);
  ASSERT_TRUE(env.info.ok) << env.info.message;
  // Hayfield, Pasture, Fallow, Reserve, numbered as they first appear: Reserve (sample 1),
  // Hayfield (2), Pasture (5), Fallow (13).
  const int blockOfLevel[] = {2, 3, 4, 1};
  for (Entry entry : {Entry::C, Entry::FrontEnd}) {
    SCOPED_TRACE(entryName(entry));
    EntryCall c = blockCall(path, 30, 7, {0, 0, 0, 1, 1, 1, 1});
    call(entry, c);
    ASSERT_EQ(c.result, 1) << c.messageText();
    EXPECT_EQ(c.nBlocks, 4);
    for (std::size_t row = 0; row < 30; ++row)
      for (std::size_t level = 0; level < 4; ++level)
        if (env.value(row, 3 + level) == 1.0f) {
          EXPECT_EQ(c.blockOfSample.at(row), blockOfLevel[level]) << "sample " << row + 1;
        }
  }
}

}  // namespace
}  // namespace entrytest

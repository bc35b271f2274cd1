/*
 * Checks how the engine sizes its storage. MaxDimensions settles default limits or derives new
 * ones from a resize, and WorkPartition lays out the work array from the limits it is given, so
 * each test settles the limits first and only then asks for a partition.
 */
#include <gtest/gtest.h>

#include "core/MaxDimensions.h"
#include "core/WorkPartition.h"

namespace engine {
namespace {

TEST(WorkPartition, DefaultsFitWithTwoWordsToSpare) {
  MaxDimensions d;
  d.settle();
  const WorkPartition p = WorkPartition::of(d);
  EXPECT_EQ(p.bottomEnd(d), 3500001);
  EXPECT_EQ(p.triangle, 3500003);
  EXPECT_TRUE(p.fits(d));
  EXPECT_EQ(p.sampleVectors[0], 4150503 - 25000);
  EXPECT_EQ(p.speciesVectors[4], 4000503);
  EXPECT_EQ(p.workRegionLength, 500000 - 20000);
}

TEST(MaxDimensions, ResizeDerivesEverySize) {
  MaxDimensions d;
  d.settle();
  EXPECT_EQ(d.resize(100, 0, 50, 0, 10), 2074247);
  EXPECT_EQ(d.mmax, 100);
  EXPECT_EQ(d.nmax, 50);
  // The zeros passed to resize come out as limits of 1, not 0. The triangle further down follows
  // from nzmax: 10 * 11 / 2 = 55.
  EXPECT_EQ(d.namax, 1);
  EXPECT_EQ(d.nzmax, 10);
  EXPECT_EQ(d.nadat, 1);
  EXPECT_EQ(d.nzdat, 1000);
  EXPECT_EQ(d.nztri, 55);
  EXPECT_EQ(d.nwork, 200);
  EXPECT_EQ(d.npas4, 1);
  EXPECT_EQ(d.idmax, 2074247);
  EXPECT_TRUE(WorkPartition::of(d).fits(d));
}

TEST(MaxDimensions, SizesWithoutRoomKeepTheOldPresencesAndDoNotFit) {
  MaxDimensions d;
  d.settle();
  EXPECT_LE(d.resize(25000, 25000, 5000, 2000, 1000), 10);
  EXPECT_EQ(d.idmax, 750000);
  d.idmax = 1;  // as the dialogue leaves it
  const WorkPartition p = WorkPartition::of(d);
  EXPECT_FALSE(p.fits(d));
  EXPECT_EQ(p.requiredNdat(d), kNdat + (p.i4 + d.nwork - p.triangle));
  EXPECT_GT(p.requiredNdat(d), kNdat);
}

}  // namespace
}  // namespace engine

/*
 * Checks how an isoline gathers traced pieces: ends that all but meet are joined on adding, ends
 * within the tolerance on finishing, and small closed loops can be taken out. Interpolated and
 * extrapolated pieces stay in two lists. Points are compared exactly, so finishing runs with
 * smoothing switched off.
 */
#include <gtest/gtest.h>

#include "plots/xy/contours/Isoline.h"
#include "plots/xy/tests/NoSmoothing.h"
#include "project/archive/Archive.h"

namespace graph::plots {

namespace {

using Points = std::vector<Position>;

// One way for a second piece to meet the first. The joined line keeps the direction of the first
// piece and its own end point at the seam: {1.005, 0} gives way to {1, 0}.
struct JoinCase {
  const char* name;
  Points second;
  Points joined;
};

TEST(IsolineTest, APieceMeetingAnotherWithinAHundredthOfTheToleranceJoinsItOnAdding) {
  const Points first{{1, 0}, {2, 0}};
  const float e = 0.005f;  // below 0.01 t for t = 1
  const JoinCase cases[] = {
      {"front, reversed", {{1 + e, 0}, {0, 1}}, {{0, 1}, {1, 0}, {2, 0}}},
      {"front", {{0, 1}, {1, e}}, {{0, 1}, {1, 0}, {2, 0}}},
      {"end", {{2, e}, {3, 1}}, {{1, 0}, {2, 0}, {3, 1}}},
      {"end, reversed", {{3, 1}, {2 - e, 0}}, {{1, 0}, {2, 0}, {3, 1}}},
  };
  for (const auto& c : cases) {
    Isoline isoline(0.5f, 1);
    isoline.AddSegment(first, false);
    isoline.AddSegment(c.second, false);
    ASSERT_EQ(isoline.SegmentCount(), 1) << c.name;
    EXPECT_EQ(isoline.Interpolated()[0]->Points(), c.joined) << c.name;
  }
}

TEST(IsolineTest, PiecesCloserThanTheToleranceJoinOnlyOnFinishingAndTheListsStayApart) {
  Isoline isoline(0.5f, 1);
  isoline.AddSegment({{0, 0}, {1, 0}}, false);
  isoline.AddSegment({{1.5f, 0}, {3, 0}}, false);   // 0.5 apart: within t, beyond 0.01 t
  isoline.AddSegment({{10, 0}, {11, 0}}, false);    // farther than t
  isoline.AddSegment({{3.2f, 0}, {5, 0}}, true);    // meets an interpolated piece, but is extrapolated
  // Adding leaves all four apart: even the nearest ends, at 3 and 3.2, are twenty times farther
  // than the 0.01 that joins at once.
  ASSERT_EQ(isoline.SegmentCount(), 4);
  isoline.Finish(NoSmoothing(), 0);
  ASSERT_EQ(isoline.Interpolated().size(), 2u);
  // Both ends of a bridged gap stay, here 1 and 1.5.
  EXPECT_EQ(isoline.Interpolated()[0]->Points(), (Points{{0, 0}, {1, 0}, {1.5f, 0}, {3, 0}}));
  EXPECT_EQ(isoline.Extrapolated().size(), 1u);
}

TEST(IsolineTest, SmallClosedIslesGoButOpenLinesOfAnySizeStay) {
  const Points tinyLoop{{0, 0}, {0.01f, 0}, {0.01f, 0.01f}, {0, 0.01f}, {0, 0}};
  const Points bigLoop{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  const Points tinyOpen{{5, 5}, {5.01f, 5}, {5.01f, 5.01f}, {5, 5.01f}};
  Isoline isoline(1, 0.001f);
  isoline.AddSegment(tinyLoop, false);
  isoline.AddSegment(bigLoop, true);
  isoline.AddSegment(tinyOpen, false);
  const float smallest = 0.0004f * 10 * 10;  // 0.04 % of a 10 x 10 grid
  // The tiny loop covers 0.0001, under the limit of 0.04, the big one 4. The result tells whether
  // anything was removed, hence false on the second call.
  EXPECT_TRUE(isoline.RemoveSmallIsles(smallest));
  ASSERT_EQ(isoline.Interpolated().size(), 1u);
  EXPECT_EQ(isoline.Interpolated()[0]->Points(), tinyOpen);
  EXPECT_EQ(isoline.Extrapolated().size(), 1u);
  EXPECT_FALSE(isoline.RemoveSmallIsles(smallest));
}

TEST(IsolineTest, WithoutSmoothingOnlyPointsNearerThanATenthOfTheToleranceAreDropped) {
  Isoline isoline(1, 1);
  isoline.AddSegment({{0, 0}, {0.05f, 0}, {1, 0}, {2, 0.5f}}, false);
  isoline.Finish(NoSmoothing(), 0);
  EXPECT_EQ(isoline.Interpolated()[0]->Points(), (Points{{0, 0}, {1, 0}, {2, 0.5f}}));
}

TEST(IsolineTest, StoredFormRoundTripsAndDamagedCountsAreRefused) {
  Isoline isoline(2.5f, 0.25f);
  isoline.AddSegment({{0, 0}, {1, 1}, {2, 1}}, false);
  isoline.AddSegment({{5, 5}, {6, 6}}, true);
  grapher::Archive out;
  isoline.Serialize(out);

  // Serialize works both ways: an archive made from bytes has it read. AtEnd then shows that
  // nothing written was left unread.
  grapher::Archive in(out.Bytes());
  Isoline loaded;
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.Level(), 2.5f);
  EXPECT_EQ(loaded.Tolerance(), 0.25f);
  ASSERT_EQ(loaded.SegmentCount(), 2);
  EXPECT_EQ(loaded.Interpolated()[0]->Points(), isoline.Interpolated()[0]->Points());
  EXPECT_EQ(loaded.Extrapolated()[0]->Width(), 0.25f);

  auto clone = isoline.Clone();
  EXPECT_EQ(clone->Extrapolated()[0]->Points(), isoline.Extrapolated()[0]->Points());

  std::vector<std::uint8_t> damaged = out.Bytes();
  // The count no longer agrees with the one interpolated piece stored, so reading has to throw.
  damaged[8] = 0xFF;  // the interpolated count
  damaged[9] = 0xFF;
  grapher::Archive bad(damaged);
  Isoline refused;
  EXPECT_THROW(refused.Serialize(bad), grapher::ArchiveError);
}

}  // namespace
}  // namespace graph::plots

/*
 * Checks the defaults, the stored form and the limits of the three model option records. Store and
 * Load run a record through an archive, and Words builds bytes from plain words. A test can so
 * compare a record with a layout written out by hand, or load a layout that the record itself
 * would not write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "graph/settings/ModelOptions.h"

namespace graph {
namespace {

using grapher::Archive;
using grapher::ArchiveError;

std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> words) {
  Archive out;
  for (std::uint32_t w : words) out.Write(w);
  return out.Bytes();
}

// Copies the bit pattern, so a float can stand among the integer words of an expected layout.
std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

template <class Record>
std::vector<std::uint8_t> Store(Record record) {
  Archive out;
  record.Serialize(out);
  return out.Bytes();
}

template <class Record>
Record Load(std::vector<std::uint8_t> bytes) {
  Record record;
  Archive in(std::move(bytes));
  record.Serialize(in);
  // Bytes left over would mean that reading takes fewer words than the layout has.
  EXPECT_TRUE(in.AtEnd());
  return record;
}

TEST(ModelOptionsTest, Defaults) {
  const GlmOptions glm;
  EXPECT_EQ(glm.family, kFamilyGaussian);
  EXPECT_EQ(glm.binomialTotalMode, kMaximumTotal);
  EXPECT_FALSE(glm.selection);
  EXPECT_EQ(glm.degree, 1);
  EXPECT_FLOAT_EQ(glm.entryThreshold, 0.05f);
  EXPECT_FALSE(glm.interaction);
  const GamOptions gam;
  EXPECT_EQ(gam.binomialTotalMode, kMaximumTotal);
  EXPECT_EQ(gam.df1, 2.0f);
  EXPECT_EQ(gam.df2, 2.0f);
  const LoessOptions loess;
  EXPECT_EQ(loess.degree, 1);
  EXPECT_EQ(loess.span, 0.67);
  EXPECT_FALSE(loess.dropSquare[0] || loess.dropSquare[1] || loess.parametric[0] || loess.parametric[1]);
  EXPECT_TRUE(loess.normalize);
  EXPECT_TRUE(loess.robust);
}

// The common part is stored family, selection, binomial mode: not in its field order.
TEST(ModelOptionsTest, StoredOrders) {
  GlmOptions glm;
  glm.family = kFamilyPoisson;
  glm.binomialTotalMode = kAskForTotal;
  glm.selection = true;
  glm.degree = 3;
  glm.entryThreshold = 0.01f;
  glm.interaction = true;
  // Poisson is 2, selection 1, asking for the total 2, then degree 3, the threshold's bits and the
  // interaction flag.
  EXPECT_EQ(Store(glm), Words({2, 1, 2, 3, Bits(0.01f), 1}));

  GamOptions gam;
  gam.family = kFamilyBinomial;
  gam.binomialTotalMode = kBinarize;
  gam.selection = true;
  gam.df1 = 3.5f;
  gam.df2 = 1.0f;
  EXPECT_EQ(Store(gam), Words({1, 1, 0, Bits(3.5f), Bits(1.0f)}));

  LoessOptions loess;
  loess.degree = 2;
  loess.span = 0.5f;
  loess.dropSquare[1] = true;
  loess.parametric[0] = true;
  loess.robust = false;
  // The flags come pair by pair, 0 1 for dropSquare and 1 0 for parametric, then normalize 1 and
  // robust 0.
  EXPECT_EQ(Store(loess), Words({2, Bits(0.5f), 0, 1, 1, 0, 1, 0}));
}

TEST(ModelOptionsTest, RoundTripsKeepEveryValue) {
  GlmOptions glm;
  glm.family = kFamilyGammaLog;
  glm.binomialTotalMode = kBinarize;
  glm.selection = true;
  glm.degree = 2;
  glm.entryThreshold = GlmOptions::kAicThreshold;
  glm.interaction = true;
  const GlmOptions g = Load<GlmOptions>(Store(glm));
  EXPECT_EQ(g.family, kFamilyGammaLog);
  EXPECT_EQ(g.binomialTotalMode, kBinarize);
  EXPECT_TRUE(g.selection);
  EXPECT_EQ(g.degree, 2);
  EXPECT_EQ(g.entryThreshold, -1.0f);
  EXPECT_TRUE(g.interaction);

  GamOptions gam;
  gam.family = kFamilyGammaInverse;
  gam.binomialTotalMode = kAskForTotal;
  gam.df1 = 5.5f;
  gam.df2 = 1.5f;
  const GamOptions m = Load<GamOptions>(Store(gam));
  EXPECT_EQ(m.family, kFamilyGammaInverse);
  EXPECT_EQ(m.binomialTotalMode, kAskForTotal);
  EXPECT_FALSE(m.selection);
  EXPECT_EQ(m.df1, 5.5f);
  EXPECT_EQ(m.df2, 1.5f);
}

// The span is stored in single precision, in the format older files have, and loads as the
// decimal typed: 0.9, not the float's 0.89999998, whose 20 cases would take 17 neighbours.
TEST(ModelOptionsTest, SpanLoadsAsTyped) {
  // A float holds a decimal of six significant digits well enough to get it back, and 0.0123457
  // has exactly six. The comparison of the spans is exact, in double precision.
  for (double typed : {0.9, 0.67, 0.7, 0.35, 0.0123457, 1.05, 7.3}) {
    LoessOptions loess;
    loess.span = typed;
    const std::vector<std::uint8_t> bytes = Store(loess);
    EXPECT_EQ(bytes, Words({1, Bits(static_cast<float>(typed)), 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Load<LoessOptions>(bytes).span, typed);
  }
}

// Selection and interaction flags load true only from 1; loess flags from any non-zero word.
TEST(ModelOptionsTest, FlagWords) {
  const GlmOptions glm = Load<GlmOptions>(Words({0, 2, 1, 1, Bits(0.05f), 2}));
  EXPECT_FALSE(glm.selection);
  EXPECT_FALSE(glm.interaction);
  EXPECT_FALSE(Load<GamOptions>(Words({0, 2, 1, Bits(2.0f), Bits(2.0f)})).selection);
  // The 7 and the 2 count as true, and normalize turns false from its 0 although it starts as
  // true.
  const LoessOptions loess = Load<LoessOptions>(Words({1, Bits(0.67f), 7, 0, 0, 2, 0, 0}));
  EXPECT_TRUE(loess.dropSquare[0]);
  EXPECT_TRUE(loess.parametric[1]);
  EXPECT_FALSE(loess.normalize);
}

TEST(ModelOptionsTest, ShortRecordLeavesTheRecordUnchanged) {
  GlmOptions glm;
  glm.degree = 3;
  std::vector<std::uint8_t> bytes = Store(GlmOptions{});
  // The last word is the interaction flag, so the cut strikes after the stored degree of 1 has
  // gone by; the record must still hold 3.
  bytes.resize(bytes.size() - 1);
  Archive in(bytes);
  EXPECT_THROW(glm.Serialize(in), ArchiveError);
  EXPECT_EQ(glm.degree, 3);
}

TEST(ModelOptionsTest, LimitToThePagesRanges) {
  const float nan = std::nanf("");
  struct GlmCase {
    int family, mode, degree;
    float threshold;
    int wantFamily, wantMode, wantDegree;
    float wantThreshold;
  };
  // Each row gives family, mode, degree and threshold, then the same four as wanted. Codes and
  // degrees out of range fall back to 0, 1 and 1, so degree 4 gives 1, not 3. Thresholds move
  // instead: -7 is negative and becomes -1, 1e9 becomes 0.1, and 0 and NaN, which are not below 0,
  // become 0.0001.
  for (const GlmCase& c : std::vector<GlmCase>{{4, 2, 3, 0.1f, 4, 2, 3, 0.1f},
                                              {5, -1, 0, -7.0f, 0, 1, 1, -1.0f},
                                              {-1, 3, 4, 1e9f, 0, 1, 1, 0.1f},
                                              {1, 0, 2, 0.0f, 1, 0, 2, 0.0001f},
                                              {1, 0, 2, nan, 1, 0, 2, 0.0001f}}) {
    GlmOptions glm;
    glm.family = c.family;
    glm.binomialTotalMode = c.mode;
    glm.degree = c.degree;
    glm.entryThreshold = c.threshold;
    glm.Limit();
    EXPECT_EQ(glm.family, c.wantFamily);
    EXPECT_EQ(glm.binomialTotalMode, c.wantMode);
    EXPECT_EQ(glm.degree, c.wantDegree);
    EXPECT_EQ(glm.entryThreshold, c.wantThreshold) << c.threshold;
  }
  for (auto [df, want] : std::vector<std::pair<float, float>>{{0.5f, 1}, {nan, 1}, {6.5f, 6}, {1e30f, 6}, {3.5f, 3.5f}})
    EXPECT_EQ(GamOptions::LimitDf(df), want) << df;
  // Unlike df, which moves to the nearer bound, a span out of range returns to 0.67: 25 does not
  // become 10. The bound 10 itself is kept.
  for (auto [span, want] :
       std::vector<std::pair<double, double>>{{25.0, 0.67}, {0.001, 0.67}, {nan, 0.67}, {10.0, 10.0}, {0.3, 0.3}})
    EXPECT_EQ(LoessOptions::LimitSpan(span), want) << span;
  LoessOptions loess;
  loess.degree = 1000000;
  loess.Limit();
  EXPECT_EQ(loess.degree, 1);
}

}  // namespace
}  // namespace graph

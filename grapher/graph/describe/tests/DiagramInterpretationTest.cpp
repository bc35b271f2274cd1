#include <gtest/gtest.h>

#include <cstring>

#include "graph/describe/DiagramInterpretation.h"
#include "graph/tests/GraphFixtures.h"
#include "project/imports/ConInfo.h"

namespace graph {
namespace {

using Kind = InterpretationBlock::Kind;

PlotCompInfo Info(int display, int item, bool passive = false) { return {display, item, 0, passive, nullptr}; }

grapher::ConInfo Analysis(int type, int scaling) {
  grapher::ConInfo con;
  con.analysisType = type;
  con.scalingCode = scaling;
  return con;
}

std::string Joined(const std::vector<InterpretationBlock>& blocks) {
  std::string all;
  for (const auto& b : blocks) all += b.text;
  return all;
}

TEST(DiagramInterpretation, OpeningNotesDescriptionAndCounts) {
  const std::string description = "Ordination diagram [Axis 1 x Axis 2]\r\n\r\nwith Species\r\nCreated today";
  const auto blocks = InterpretDiagram(std::vector<PlotCompInfo>(7, Info(1, 2)), nullptr, &description, true);
  ASSERT_GE(blocks.size(), 4u);
  EXPECT_EQ(blocks[0].kind, Kind::kHeading);
  EXPECT_EQ(blocks[0].text, "Diagram Interpretation\r\n");
  EXPECT_EQ(blocks[1].kind, Kind::kBoldPlain);
  EXPECT_TRUE(blocks[1].text.starts_with("Explanation of this diagram is limited"));
  EXPECT_EQ(blocks[2].text, "Ordination diagram [Axis 1 x Axis 2] with Species\r\n");
  EXPECT_TRUE(blocks[3].text.starts_with("There are several types of scores"));

  const struct {
    std::size_t count;
    const char* word;
  } cases[] = {{2, "two"}, {3, "three"}, {6, "six"}, {7, "several"}};
  const grapher::ConInfo con = Analysis(5, 9);
  for (const auto& c : cases) {
    const auto b = InterpretDiagram(std::vector<PlotCompInfo>(c.count, Info(1, 2)), &con, nullptr, true);
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[1].text.substr(0, 10 + std::strlen(c.word)), std::string("There are ") + c.word);
  }
  EXPECT_TRUE(InterpretDiagram({Info(1, 2)}, &con, nullptr, true)[1].text.starts_with(
      "This diagram contains only one type of scores"));
}

TEST(DiagramInterpretation, NoSentenceAnnouncesParagraphsThatDoNotFollow) {
  // Components without a text of their own (not described, or variables as points) and no pairs.
  const grapher::ConInfo con = Analysis(5, 9);
  for (const auto& components : {std::vector<PlotCompInfo>{}, std::vector<PlotCompInfo>{Info(8, 5)},
                                 std::vector<PlotCompInfo>{Info(1, 3)}, std::vector<PlotCompInfo>(3, Info(8, 5))}) {
    const auto blocks = InterpretDiagram(components, &con, nullptr, true);
    ASSERT_EQ(blocks.size(), 1u) << Joined(blocks);
    EXPECT_EQ(blocks[0].kind, Kind::kHeading);
  }
}

TEST(DiagramInterpretation, SpeciesAndSamplesOfAUnimodalAnalysis) {
  const grapher::ConInfo cca = Analysis(5, 9);
  const auto blocks = InterpretDiagram({Info(1, 1), Info(1, 2)}, &cca, nullptr, true);
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(blocks[2].kind, Kind::kBullet);
  EXPECT_TRUE(blocks[2].text.starts_with("Species points: the distance between the symbols"));
  EXPECT_NE(blocks[2].text.find(", measured by their Chi-square distance"), std::string::npos);
  EXPECT_EQ(blocks[2].picture, 231);
  EXPECT_TRUE(blocks[3].text.starts_with("Sample points: the distance"));
  EXPECT_TRUE(blocks[4].text.starts_with("The distance between a sample point and species points approximates"));
  EXPECT_TRUE(blocks[4].text.ends_with("in opposite direction.\r\n"));
  EXPECT_EQ(blocks[4].picture, 232);

  const auto plain = InterpretDiagram({Info(1, 1), Info(1, 2)}, &cca, nullptr, false);
  for (const auto& b : plain) EXPECT_EQ(b.picture, 0);
  EXPECT_EQ(Joined(plain), Joined(blocks));
}

TEST(DiagramInterpretation, ArrowPairsOfALinearAnalysisNameSpeciesFirst) {
  const grapher::ConInfo rda = Analysis(2, 1);
  for (const auto& order : {std::vector{Info(2, 1), Info(2, 3)}, std::vector{Info(2, 3), Info(2, 1)}}) {
    const auto blocks = InterpretDiagram(order, &rda, nullptr, true);
    const std::string& pair = blocks.back().text;
    EXPECT_TRUE(pair.starts_with("You can approximate  correlation")) << pair;
    EXPECT_NE(pair.find("between species and environmental variables by"), std::string::npos);
    EXPECT_EQ(blocks.back().picture, 228);
  }
  // Environmental arrows under a biplot scaling of correlations: the angles text, nothing more.
  const auto env = InterpretDiagram({Info(2, 3)}, &rda, nullptr, true);
  EXPECT_TRUE(env[2].text.starts_with("Env. variable arrows: each arrow points in the expected direction"));
  EXPECT_NE(env[2].text.find("correlations of one env. variable with the others"), std::string::npos);
  EXPECT_EQ(env[2].text.find("not optimal"), std::string::npos);
}

TEST(DiagramInterpretation, PairsNeedTheProjectAndTValueBiplotsNameTheVariables) {
  EXPECT_EQ(InterpretDiagram({Info(2, 1), Info(2, 3)}, nullptr, nullptr, true).size(), 5u);  // no pair paragraph
  const grapher::ConInfo rda = Analysis(2, 1);
  const auto blocks = InterpretDiagram({Info(2, 4), Info(2, 3, true)}, &rda, nullptr, true);
  EXPECT_TRUE(blocks.back().text.starts_with(
      "This is a T-value biplot diagram. Both species and suppl. variables are represented by arrows."));
  EXPECT_EQ(blocks.back().picture, 233);
}

}  // namespace
}  // namespace graph

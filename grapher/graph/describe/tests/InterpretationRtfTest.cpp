#include <gtest/gtest.h>

#include "graph/describe/InterpretationRtf.h"

namespace graph {
namespace {

using Kind = InterpretationBlock::Kind;

const std::vector<InterpretationBlock> kBlocks{
    {Kind::kHeading, "Diagram Interpretation\r\n", 0},
    {Kind::kBoldPlain, "There are two types {of} scores\r\n", 0},
    {Kind::kBullet, "Species points: Chi-square \xE9.\r\n", 231},
    {Kind::kBullet, "Pairs.\r\n", 232},
};

TEST(InterpretationRtf, KeepsTheFormatsAndEmbedsOnlyTheGivenPictures) {
  const std::string rtf = InterpretationRtf(kBlocks, {{231, RtfPicture{std::string("\x89PNG", 4), 350, 233}}});
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
  EXPECT_NE(rtf.find("\\qc\\li0\\plain\\f1\\fs26\\b\\cf1 Diagram Interpretation\\par"), std::string::npos);
  EXPECT_NE(rtf.find("\\b There are two types \\{of\\} scores\\par"), std::string::npos);
  EXPECT_NE(rtf.find("\\fi-360\\li460\\plain\\f0\\fs19 \\'95\\tab Species points: Chi-square \\'e9.\\par"),
            std::string::npos);
  EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw350\\pich233\\picwgoal5250\\pichgoal3495\n89504e47}"), std::string::npos);
  // Picture 232 was not given: one picture only.
  EXPECT_EQ(rtf.find("\\pict", rtf.find("\\pict") + 1), std::string::npos);
  EXPECT_TRUE(rtf.ends_with("}\n"));
}

// Names in other programs' hands: the letters as written, an older file's Latin-1 ones too.
TEST(InterpretationRtf, NamesAreWrittenAsTheirLetters) {
  const std::string rtf =
      InterpretationRtf({{Kind::kPlain, "\xc5\xbb" "aba Cr\xc3\xa9pide \xe8\x8d\x89 \xf0\x9f\x8c\xbf\r\n", 0},
                         {Kind::kPlain, "H\xf6he\r\n", 0}},
                        {});
  EXPECT_NE(rtf.find("\\u379?aba Cr\\'e9pide \\u-31927? \\u-10180?\\u-8385?\\par"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("H\\'f6he\\par"), std::string::npos) << rtf;
}

TEST(InterpretationRtf, PlainTextIsTheBlocksInOrderWithLfLines) {
  EXPECT_EQ(InterpretationPlainText(kBlocks),
            "Diagram Interpretation\nThere are two types {of} scores\nSpecies points: Chi-square \xE9.\nPairs.\n");
}

}  // namespace
}  // namespace graph

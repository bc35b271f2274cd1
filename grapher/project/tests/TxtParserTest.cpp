#include <gtest/gtest.h>
#include <sys/stat.h>

#include "format/InputFile.h"

#include "project/imports/TxtParser.h"
#include "project/testing/TempFiles.h"

using namespace grapher;

namespace {

struct Reported {
  std::string title;
  std::string text;
  bool warning;
};

// A parser over the given text, recording what it reports.
struct ParserOn {
  explicit ParserOn(const std::string& text)
      : path((testfiles::FreshFolder() / "t.con").string()),
        written(testfiles::Write(path, text)),
        parser(path, [this](const std::string& t, const std::string& m, bool w, int) { reported.push_back({t, m, w}); }) {}
  std::string path;
  std::filesystem::path written;
  std::vector<Reported> reported;
  TxtParser parser;
};

}  // namespace

TEST(TxtParser, TypedReadMessages) {
  struct Case {
    const char* line;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"abc = answer", "Error reading value", "\r\ndoes not contain valid value for answer"},
      {"1x", "Error reading value", "\r\ndoes not contain valid value for answer"},
      {"0.5", "Error reading value", "\r\ndoes not contain valid value for answer"},
      {"7", "Error reading value", "\r\nValue for answer is out of range (0 to 5)"},
      {"3", "Error reading value", "\r\nValue 3 for answer is not allowed"},
  };
  for (const Case& c : cases) {
    ParserOn p(std::string(c.line) + "\n");
    int value = 42;
    EXPECT_FALSE(p.parser.ReadInt(value, "answer", 0, 5, 3, -1)) << c.line;
    EXPECT_EQ(value, 42);
    ASSERT_EQ(p.reported.size(), 1u) << c.line;
    EXPECT_EQ(p.reported[0].title, c.title);
    EXPECT_EQ(p.reported[0].text, "Line 1 in file " + p.path + c.text);
    EXPECT_FALSE(p.reported[0].warning);
  }
  // Read as the engine reads its answers: a blank line keeps the value.
  ParserOn blank("\n");
  int kept = 2;
  EXPECT_TRUE(blank.parser.ReadInt(kept, "answer", 0, 5, 3, -1));
  EXPECT_EQ(kept, 2);

  ParserOn reals("x\n2.5\n");
  float real = 0;
  EXPECT_FALSE(reals.parser.ReadReal(real, "weight", 0, 1, -1));
  EXPECT_FALSE(reals.parser.ReadReal(real, "weight", 0, 1, -1));
  ASSERT_EQ(reals.reported.size(), 2u);
  EXPECT_EQ(reals.reported[0].text, "Line 1 in file " + reals.path + "\r\ndoes not contain valid value for weight");
  EXPECT_EQ(reals.reported[1].text, "Line 2 in file " + reals.path + "\r\nValue for weight is out of range (0 to 1)");

  ParserOn pairs("4 x\n1 9\n");
  int a = 0, b = 0;
  EXPECT_FALSE(pairs.parser.ReadIntPair(a, b, "pair", 0, 5, -1));
  EXPECT_FALSE(pairs.parser.ReadIntPair(a, b, "pair", 0, 5, -1));
  EXPECT_EQ(pairs.reported[0].text, "Line 1 in file " + pairs.path + "\r\ndoes not contain pair of valid values for pair");
  EXPECT_EQ(pairs.reported[1].title, "Error reading values");
  EXPECT_EQ(pairs.reported[1].text, "Line 2 in file " + pairs.path + "\r\nSecond value in pair is out of range (0 to 5)");

  ParserOn nine("9\n");
  int value = 0;
  EXPECT_TRUE(nine.parser.ReadInt(value, "type", 1, 9, 10, -1));
  EXPECT_EQ(value, 9);
}

TEST(TxtParser, NamesLinesAndLineEnds) {
  const std::string longName(700, 'x');
  ParserOn p(" data\\spe.dta     = file with species data\r\n S    = file with covariables\r\n" + longName +
             "\n  \t \n");
  std::string name = "old";
  ASSERT_TRUE(p.parser.ReadName(name, "species data", false, -1));
  EXPECT_EQ(name, "data\\spe.dta");
  ASSERT_TRUE(p.parser.ReadName(name, "covariables", true, -1));
  EXPECT_EQ(name, "");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_EQ(p.parser.GetLine(), longName);  // read whole and counted once
  EXPECT_EQ(p.parser.GetLineNumber(), 2);
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_TRUE(p.parser.IsBlankLine());
  EXPECT_FALSE(p.parser.ReadLine());
  EXPECT_TRUE(p.reported.empty());

  // A blank answer keeps no name, whatever its comment says (the comment is no file name).
  ParserOn blank("                  = file with covariables\n\n");
  for (int line = 0; line < 2; ++line) {
    name = "old";
    ASSERT_TRUE(blank.parser.ReadName(name, "covariables", true, -1));
    EXPECT_EQ(name, "");
  }

  ParserOn empty(" S = species\n");
  EXPECT_FALSE(empty.parser.ReadName(name, "species data", false, -1));
  EXPECT_EQ(empty.reported[0].title, "Error reading file name");
  EXPECT_EQ(empty.reported[0].text, "Line 1 in file " + empty.path + "\r\ndoes not contain valid name for species data file");
  EXPECT_THROW(TxtParser("/nonexistent/folder/x.con", nullptr), FileOpenError);
}

TEST(TxtParser, OnlyRegularFilesWithBoundedLines) {
  // A folder, a device that never ends and a FIFO that would block the open.
  const std::filesystem::path fifo = testfiles::FreshFolder() / "fifo.con";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo.parent_path().string(), fifo.string()})
    EXPECT_THROW(TxtParser(path, nullptr), FileOpenError) << path;

  ParserOn p(" 1\n" + std::string(fmtio::kMaxInputLine + 1, '7') + "\n 2\n");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadLine());
  ASSERT_EQ(p.reported.size(), 2u);
  EXPECT_EQ(p.reported[0].text, "Reading line 2 in file " + p.path + ":\r\nLine too long");
}

TEST(TxtParser, WeightGroupsAndRanges) {
  ParserOn p("0.5\n3\n-7\n0\n1\n");
  WeightList weights;
  ASSERT_TRUE(p.parser.ReadWeights(weights, "species weights", -1));
  ASSERT_EQ(weights.GetCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(weights.GetAt(i), (WeightList::Pair{2 + i, 0.5f}));

  ParserOn refused("0.5\n-4\n");
  EXPECT_FALSE(refused.parser.ReadWeights(weights, "species weights", -1));
  EXPECT_NE(refused.reported.at(0).text.find("out of range (0 to 25000)"), std::string::npos);

  // The engine ends its weights at 0.9999 < w < 1.0001.
  for (const char* end : {"1.00005", "0.99995"}) {
    ParserOn ends(std::string("0.2\n4\n0\n") + end + "\n");
    ASSERT_TRUE(ends.parser.ReadWeights(weights, "w", -1)) << end;
    EXPECT_EQ(weights.GetCount(), 1);
  }
  ParserOn goesOn("1.0005\n2\n0\n1\n");
  ASSERT_TRUE(goesOn.parser.ReadWeights(weights, "w", -1));
  EXPECT_EQ(weights.GetAt(0), (WeightList::Pair{1, 1.0005f}));

  ParserOn repeated("0.5\n2\n0\n0.7\n2\n-1\n0\n1\n");
  ASSERT_TRUE(repeated.parser.ReadWeights(weights, "w", -1));
  EXPECT_EQ(weights.GetCount(), 1);
  EXPECT_EQ(weights.GetAt(0).second, 0.7f);
  ASSERT_EQ(repeated.reported.size(), 2u);
  EXPECT_TRUE(repeated.reported[0].warning);
  EXPECT_NE(repeated.reported[0].text.find("Repeated specification of weight for item 2"), std::string::npos);
  EXPECT_NE(repeated.reported[1].text.find("The range specification was 2 followed by -1"), std::string::npos);
}

TEST(TxtParser, IndexAndInteractionLists) {
  // A pair with one 0 is passed over, as the engine passes over it.
  ParserOn p("3\n5\n3\n0\n2 3\n1 4\n2 0\n2 3\n0 0\n");
  IndexList indices;
  ASSERT_TRUE(p.parser.ReadIndices(indices, "list", -1));
  EXPECT_EQ(indices.Items(), (std::vector<int>{4, 2}));
  InteractionList pairs;
  ASSERT_TRUE(p.parser.ReadInteractions(pairs, "pairs", -1));
  ASSERT_EQ(pairs.GetCount(), 2);
  EXPECT_EQ(pairs.GetAt(0), (InteractionList::Pair{0, 3}));
  EXPECT_EQ(pairs.GetAt(1), (InteractionList::Pair{1, 2}));
  ASSERT_EQ(p.reported.size(), 2u);
  EXPECT_NE(p.reported[0].text.find("Duplicated index specification (value 3)"), std::string::npos);
  EXPECT_NE(p.reported[1].text.find("Duplicated interaction specification (2 3)"), std::string::npos);
}

TEST(TxtParser, ScoreRows) {
  const std::string row = "    1\t Gani .beb \t  -0.6708\t  -0.4755\t  -0.1041\t   0.1217";
  ASSERT_EQ(row.size(), 57u);
  ParserOn p(row + "\t     0.07\t    12.07\n" + row.substr(0, 56) + "\n" + "    3\t  R03      \t   0.1000\t   0.2000\t   0.3000            \n");
  p.parser.SetDelimiters(" \t\n");
  int number = 0;
  TaggedLabel label;
  float v[4];
  float w = 0, n2 = 0;
  ASSERT_TRUE(p.parser.ReadLine());
  ASSERT_TRUE(p.parser.ReadScoreLine(true, number, label, v, &w, &n2, "Spec", -1));
  EXPECT_EQ(number, 1);
  EXPECT_EQ(label, TaggedLabel("Gani.beb", 0));
  EXPECT_FLOAT_EQ(v[0], -0.6708f);
  EXPECT_FLOAT_EQ(v[3], 0.1217f);
  EXPECT_FLOAT_EQ(n2, 12.07f);
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadScoreLine(true, number, label, v, nullptr, nullptr, "Spec", -1));
  EXPECT_EQ(p.reported.back().title, "Parsing Error");
  EXPECT_EQ(p.reported.back().text, "Line 2 in file " + p.path + ":\r\nToo short line with Spec scores");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadScoreLine(false, number, label, v, nullptr, nullptr, "Samp", -1));
  EXPECT_EQ(p.reported.back().text, "Line 3 in file " + p.path + ":\r\nCannot parse Samp scores column 4");
}

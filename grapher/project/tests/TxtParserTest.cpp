/*
 * Checks TxtParser against small files written for the purpose. A ParserOn puts its text in a
 * fresh folder, opens a parser on that file and gathers the title, text and warning flag of what
 * the parser reports. The tests call ReadLine first and then look at the line or split it with
 * ReadScoreLine, so a failure shows both as a false result and as a report. Files that cannot be
 * opened throw FileOpenError instead.
 */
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
  // The members are initialised in declaration order, and that order matters: the path is needed
  // to write the file, the file must exist before the parser opens it, and the vector must be
  // ready before the callback can push into it. The callback holds this, so the object has to stay
  // where it was built.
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

TEST(TxtParser, LinesAndLineEnds) {
  const std::string longName(700, 'x');
  ParserOn p(" data\\spe.dta     = file with species data\r\n S    = file with covariables\r\n" + longName +
             "\n  \t \n");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_EQ(p.parser.GetLine(), " data\\spe.dta     = file with species data");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_EQ(p.parser.GetLine(), " S    = file with covariables");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_EQ(p.parser.GetLine(), longName);  // read whole and counted once
  // Three lines have been read and the number is 2, so GetLineNumber counts from zero; the reports
  // in the other tests count from one.
  EXPECT_EQ(p.parser.GetLineNumber(), 2);
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_TRUE(p.parser.IsBlankLine());
  EXPECT_FALSE(p.parser.ReadLine());
  EXPECT_TRUE(p.reported.empty());
  EXPECT_THROW(TxtParser("/nonexistent/folder/x.con", nullptr), FileOpenError);
}

TEST(TxtParser, OnlyRegularFilesWithBoundedLines) {
  // A folder, a device that never ends and a FIFO that would block the open.
  const std::filesystem::path fifo = testfiles::FreshFolder() / "fifo.con";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo.parent_path().string(), fifo.string()})
    EXPECT_THROW(TxtParser(path, nullptr), FileOpenError) << path;

  // The middle line is one character over the limit. Once it has failed, the next read fails as
  // well, and the valid third line is not reached.
  ParserOn p(" 1\n" + std::string(fmtio::kMaxInputLine + 1, '7') + "\n 2\n");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadLine());
  ASSERT_EQ(p.reported.size(), 2u);
  EXPECT_EQ(p.reported[0].text, "Reading line 2 in file " + p.path + ":\r\nLine too long");
}

TEST(TxtParser, ScoreRows) {
  const std::string row = "    1\t Gani .beb \t  -0.6708\t  -0.4755\t  -0.1041\t   0.1217";
  // The length matters for the second row, which is cut to 56 characters: its last score would
  // still read as 0.121, yet the row is refused as too short.
  ASSERT_EQ(row.size(), 57u);
  // The last row is damaged: a score that is not wholly a number is refused, not read as the
  // number it begins with.
  ParserOn p(row + "\t     0.07\t    12.07\n" + row.substr(0, 56) + "\n" + "    3\t  R03      \t   0.1000\t   0.2000\t   0.3000            \n" +
             "    4\t  R04      \t   0.1000\t   0.20x0\t   0.3000\t   0.4000\n");
  int number = 0;
  TaggedLabel label;
  float v[4];
  float w = 0, n2 = 0;
  ASSERT_TRUE(p.parser.ReadLine());
  ASSERT_TRUE(p.parser.ReadScoreLine(true, number, label, v, &w, &n2, "Spec", -1));
  EXPECT_EQ(number, 1);
  // The blank inside the label goes as well as those around it.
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
  // The row is padded past 57 characters, so it passes the length check and fails on its blank
  // fourth score.
  EXPECT_EQ(p.reported.back().text, "Line 3 in file " + p.path + ":\r\nCannot parse Samp scores column 4");
  ASSERT_TRUE(p.parser.ReadLine());
  EXPECT_FALSE(p.parser.ReadScoreLine(false, number, label, v, nullptr, nullptr, "Samp", -1));
  EXPECT_EQ(p.reported.back().text, "Line 4 in file " + p.path + ":\r\nCannot parse Samp scores column 2");
}

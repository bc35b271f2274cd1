/*
 * Checks the Illustrator writer at two levels: the text BuildIllustratorFile returns, searched for
 * single header lines and label strings, and the file ExportIllustrator saves, compared byte for
 * byte with stored ones. The tests share a fixture with an A4 page, a temporary folder and an
 * emptied log. Label strings are decoded back to letters through the encoding vector in the same
 * file, so right-to-left text is checked as a reader of the file would see it. The last test
 * covers the proposed file names and the log text the exports use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "graph/export/ExportGeometry.h"
#include "graph/export/ExportText.h"
#include "graph/export/IllustratorFile.h"
#include "graph/export/tests/ExampleDiagrams.h"
#include "graph/objects/GrLabel.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "testing/TempFolder.h"
#include "text/TextLetters.h"

namespace graph {
namespace {

// Gives each test its own document and folder. The shell stub is reached through a function and
// outlives a test, so its log is emptied here; otherwise the tests that count log entries would
// depend on what ran before them.
class IllustratorFileTest : public ::testing::Test {
 protected:
  IllustratorFileTest() {
    testing::RegisterFakeClasses();
    folder = testfolder::make();
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
    StubShell().log.clear();
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The line that begins with the given text, without its line end, or an empty string when there
  // is none. The search includes the preceding line feed, so a match inside a line does not count,
  // and the very first line of the text cannot be found.
  static std::string LineStarting(const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\n" + start);
    if (at == std::string::npos) return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  }

  GraphDoc doc{graph::StubShell()};
  std::filesystem::path folder;
};

TEST_F(IllustratorFileTest, A4PageBoxesAndTheEmptyGraphsBox) {
  // Page sizes go in as tenths of a millimetre and come out as points rounded to the nearest: 2100
  // * 72 / 254 = 595.3 gives 595, and 2970 * 72 / 254 = 841.9 gives 842.
  const AiPage page = AiPageOf(2100, 2970);
  EXPECT_EQ(page.width, 595);  // A4, 210 x 297 mm, in points
  EXPECT_EQ(page.height, 842);
  const std::string text = BuildIllustratorFile(doc.Layout(), page, AiDrawingRect(page, doc.page));
  EXPECT_TRUE(text.starts_with("%!PS-Adobe-3.0\n%%Creator: GradPlot for Windows 4.0\n"));
  const std::string box = LineStarting(text, "%%BoundingBox:");
  // With nothing drawn the box shrinks to the middle of the page, 595 / 2 = 297 and 842 / 2 = 421,
  // and its right side is one point further so that it has a width. The template box below has the
  // same centre without that point.
  EXPECT_EQ(box, "%%BoundingBox:  297  421  298  421");
  // Each number fills five columns, so the line keeps its length whatever the box is.
  EXPECT_EQ(box.size(), std::string("%%BoundingBox:    0    0  700  550").size());
  EXPECT_EQ(LineStarting(text, "%AI3_TemplateBox:"), "%AI3_TemplateBox: 297 421 297 421");
  EXPECT_EQ(LineStarting(text, "%%PageOrigin:"), "%%PageOrigin:0 0");
  EXPECT_EQ(LineStarting(text, "%AI3_TileBox:"), "%AI3_TileBox: 0 0 595 842");
  // The paper rectangle lies 18 points outside the page on each side: 842 + 18 = 860 at the top
  // and 595 + 18 = 613 at the right.
  EXPECT_EQ(LineStarting(text, "%AI3_PaperRect:"), "%AI3_PaperRect:-18 860 613 -18");
  EXPECT_EQ(LineStarting(text, "%AI3_Margins:"), "%AI3_Margins:18 -18 -18 18");
  EXPECT_EQ(LineStarting(text, "%%+ procset Adobe_Illustrator_AI3"), "%%+ procset Adobe_Illustrator_AI3 1.0 1");
  EXPECT_NE(text.find("%AI3_BeginEncoding: _SymbolMT SymbolMT\n[/_SymbolMT/SymbolMT 0 0 0 TZ\n"
                      "%AI3_EndEncoding TrueType\n"),
            std::string::npos);
  EXPECT_NE(text.find("[/_Times-Roman/Times-Roman 0 0 1 TZ\n%AI3_EndEncoding AdobeType\n%%EndSetup\n"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with("Adobe_packedarray /terminate get exec\n%%EOF\n"));
}

TEST_F(IllustratorFileTest, ADiagramIsWrittenOnThePageAndGrowsTheBox) {
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const AiPage page = AiPageOf(2100, 2970);
  const std::string text = BuildIllustratorFile(doc.Layout(), page, AiDrawingRect(page, doc.page));
  const std::size_t body = text.find("0 J 0 j 3 w 4 M []0 d\n");
  const std::size_t trailer = text.find("%%PageTrailer\n");
  // Also catches a missing body: find then gives npos, the largest value, which is not below the
  // trailer. It has to stop the test here, since substr would throw on that position.
  ASSERT_LT(body, trailer);
  const std::string objects = text.substr(body, trailer - body);
  EXPECT_NE(objects.find("GradPlot Diagram"), std::string::npos);
  EXPECT_NE(objects.find("Symbol"), std::string::npos);
  // The box is the objects' own extent and the 2.5 mm (7 point) margin, no larger than the other
  // pictures and none of the rest of the page.
  int left = 0, bottom = 0, right = 0, top = 0;
  // 14 is the length of "%%BoundingBox:", so the stream starts at the first number and skips the
  // padding blanks itself.
  std::istringstream(LineStarting(text, "%%BoundingBox:").substr(14)) >> left >> bottom >> right >> top;
  const std::optional<ExportGeometry> g = SetupBmpRectangles(doc);
  ASSERT_TRUE(g);
  EXPECT_GT(right - left, 20);
  EXPECT_GT(top - bottom, 10);
  // The frame's size is in tenths of a millimetre and becomes points by 72 / 254; the 2 points
  // allow for both sides of the box being rounded to whole points.
  EXPECT_LE(right - left, g->width * 72.0 / 254 + 2);
  EXPECT_LE(top - bottom, g->height * 72.0 / 254 + 2);
  EXPECT_LE(top, 842);
}

TEST_F(IllustratorFileTest, TheFileHasCrLfLinesAndIsLoggedOnceSaved) {
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const std::filesystem::path path = folder / DefaultExportName("", "", ".ai");
  EXPECT_EQ(path.filename(), "NewGraph.ai");
  ASSERT_TRUE(ExportIllustrator(doc, "Graph1", path.string()).Written());
  const std::string bytes = Read(path);
  // The built text ends its lines with a line feed alone, and saving turns each into two bytes.
  // Counting a line feed as 2 and any other character as 1 gives the size the file must have, so
  // nothing else may be added or lost.
  EXPECT_EQ(bytes.size(), [&] {
    std::size_t lf = 0;
    const AiPage page = AiPageOf(2100, 2970);
    for (char c : BuildIllustratorFile(doc.Layout(), page, AiDrawingRect(page, doc.page)))
      lf += c == '\n' ? 2 : 1;
    return lf;
  }());
  // The size alone would not show where the added bytes went; this finds a carriage return before
  // each line feed.
  for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
    ASSERT_EQ(bytes[i - 1], '\r') << "at " << i;
  ASSERT_EQ(StubShell().log.size(), 1u);
  EXPECT_TRUE(StubShell().log[0].text.starts_with(
      "Exporting in Adobe Illustrator 3.0 format a GradPlot graph\r\n  Name: \"Graph1\"\r\n  Contents: "));
  EXPECT_TRUE(StubShell().log[0].text.ends_with(" Into file \"" + path.string() + "\"\r\n"));
  EXPECT_EQ(StubShell().log[0].type, grapher::kLogGraph);
}

TEST_F(IllustratorFileTest, AFailedSaveGivesItsMessageWithTheFileAndTheReasonAndLogsNothing) {
  // The parent folder does not exist, so the save fails at its first step, creating the temporary
  // file beside the target, and the message carries the system's reason.
  const std::string path = (folder / "missing" / "g.ai").string();
  EXPECT_EQ(ExportIllustrator(doc, "G", path).Messages(),
            std::vector<std::string>{"Cannot create the file!\r\nCannot save " + path +
                                     ": cannot create a temporary file beside it: No such file or directory"});
  EXPECT_TRUE(StubShell().log.empty());
}

// The saved files of the two example diagrams, byte for byte. GRADIX_UPDATE_GOLDEN=1 rewrites
// them after a deliberate change of the writers; look at the difference before committing it.
TEST_F(IllustratorFileTest, ABiplotAndAContourPlotMatchTheirStoredFiles) {
  struct Case {
    const char* name;
    std::unique_ptr<CDiagram> (*build)(GraphDoc&);
  };
  for (const Case& c : {Case{"biplot.ai", testing::BiplotDiagram}, Case{"contour.ai", testing::ContourDiagram}}) {
    // A document of its own for each case: appending to the fixture's would put the second diagram
    // beside the first.
    GraphDoc graph{graph::StubShell()};
    graph.page = doc.page;
    graph.AppendDiagram(c.build(graph));
    const std::filesystem::path path = folder / c.name;
    ASSERT_TRUE(ExportIllustrator(graph, "G", path.string()).Written());
    const std::filesystem::path golden = std::filesystem::path(GOLDEN_DIR) / c.name;
    // With the variable set the new file replaces the stored one before the comparison, which then
    // compares equal; only a run without it tests the writer.
    if (std::getenv("GRADIX_UPDATE_GOLDEN")) std::filesystem::copy_file(path, golden, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Read(path), Read(golden)) << c.name;
  }
}

// The letters of the file's label strings: a code the file added read by its glyph name
// (uniXXXX), any other byte as itself (ASCII here).
std::vector<std::u32string> WrittenLetters(const std::string& file) {
  std::map<unsigned char, char32_t> added;
  // The entries the writer adds follow these last fixed names of the vector and end at the TE
  // operator. Should the names change, find gives npos and the substr below throws instead of
  // returning wrong letters.
  const std::size_t vector = file.find("/udieresis/yacute/thorn/ydieresis\n");
  const std::size_t end = file.find("TE\n", vector);
  std::istringstream entries(file.substr(vector, end - vector));
  // Entries are split at white space, and one such as 130/uni05E8 maps byte 130 to U+05E8: decimal
  // digits before the slash, hexadecimal ones after "uni". The fixed names at the start begin with
  // a slash, not a digit, and are passed over.
  for (std::string entry; entries >> entry;)
    if (const std::size_t uni = entry.find("/uni"); uni != std::string::npos && std::isdigit(static_cast<unsigned char>(entry[0])))
      added[static_cast<unsigned char>(std::stoi(entry.substr(0, uni)))] =
          static_cast<char32_t>(std::stoul(entry.substr(uni + 4), nullptr, 16));
  std::vector<std::u32string> texts;
  // A label is found from its end: the operators after the closing bracket mark it as shown text,
  // and the search back from there finds the line on which its string opens.
  for (std::size_t close = file.find(") Tx 1 0 Tk"); close != std::string::npos; close = file.find(") Tx 1 0 Tk", close + 1)) {
    const std::size_t at = file.rfind("\n (", close);
    std::u32string letters;
    // The 3 skips the line feed, the blank and the opening bracket.
    for (std::size_t i = at + 3; i < close; ++i) {
      auto byte = static_cast<unsigned char>(file[i]);
      // An octal escape has three digits: \202 is 2 * 64 + 2 = 130. The index moves over the
      // digits here and the loop's own step takes the last place. A backslash before anything else
      // stands for the character after it, such as a bracket.
      if (byte == '\\' && std::isdigit(static_cast<unsigned char>(file[i + 1]))) {
        byte = static_cast<unsigned char>(std::stoi(file.substr(i + 1, 3), nullptr, 8));
        i += 3;
      } else if (byte == '\\') {
        byte = static_cast<unsigned char>(file[++i]);
      }
      // The added codes are looked up first, since they take precedence over the byte's plain
      // meaning.
      letters += added.count(byte) ? added[byte] : static_cast<char32_t>(byte);
    }
    texts.push_back(letters);
  }
  return texts;
}

// Right-to-left names as the screen shows them in a line that runs left to right: the letters
// in the order seen, Arabic letters joined (seen, lam-alef, meem: initial, final, isolated), a
// mark after the joined form of its letter, drawn over it ("مُحم": the damma over the initial
// meem, neither a spacing form of its own nor a lengthening of the word).
// Where the vector has no code left, the joined forms written "?" are named by their letters.
TEST_F(IllustratorFileTest, RightToLeftNamesAreWrittenInTheOrderSeenWithJoinedLetters) {
  struct Case {
    std::string name;
    std::u32string seen;
  };
  // Names are UTF-8 in reading order, the expected letters in order from left to right. The first
  // literal is split before "ab" because a hexadecimal escape would otherwise take the a and b as
  // further digits. The second has four letters but three forms, lam and alef sharing one.
  const std::vector<Case> cases{
      {"\xd7\xa2\xd7\x91\xd7\xa8" "ab", U"\u05E8\u05D1\u05E2ab"},
      {"\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", U"\uFEE1\uFEFC\uFEB3"},
      {"ab \xd7\xa2\xd7\x91\xd7\xa8 cd", U"ab \u05E8\u05D1\u05E2 cd"},
      {"Poa pratensis", U"Poa pratensis"},
      {"\xd9\x85\xd9\x8f\xd8\xad\xd9\x85", U"\uFEE2\uFEA4\uFEE3\u064F"},
  };
  auto diagram = testing::EmptyDiagram(doc, "Axis");
  for (std::size_t i = 0; i < cases.size(); ++i)
    diagram->Root()->Add(std::make_unique<CGrLabel>(diagram.get(), Position(0.1f, 0.9f - 0.1f * static_cast<float>(i)),
                                                    cases[i].name, -1, ObjectAttributes(), 0, 24, false));
  doc.AppendDiagram(std::move(diagram));
  const AiPage page = AiPageOf(2100, 2970);
  LostLetters lost;
  const std::vector<std::u32string> written =
      WrittenLetters(BuildIllustratorFile(doc.Layout(), page, AiDrawingRect(page, doc.page), &lost));
  // The file may hold other texts than these labels, so the names are looked for among all that
  // was written, in no set order.
  ASSERT_GE(written.size(), cases.size());
  for (const Case& c : cases)
    EXPECT_NE(std::find(written.begin(), written.end(), c.seen), written.end()) << c.name;
  EXPECT_TRUE(lost.Empty());

  // 36 Cyrillic letters take every free code first.
  std::string cyrillic;
  for (char32_t letter = 0x0410; letter < 0x0410 + 36; ++letter) cyrillic += platform::utf8Of(std::u32string(1, letter));
  GraphDoc full{graph::StubShell()};
  full.page = doc.page;
  auto crowded = testing::EmptyDiagram(full, "Axis");
  // The order matters: the Cyrillic name uses up the codes before the Arabic one asks for any.
  for (const std::string& name : {cyrillic, cases[1].name})
    crowded->Root()->Add(std::make_unique<CGrLabel>(crowded.get(), Position(0.1f, 0.5f), name, -1, ObjectAttributes(), 0, 24, false));
  full.AppendDiagram(std::move(crowded));
  BuildIllustratorFile(full.Layout(), page, AiDrawingRect(page, full.page), &lost);
  // Only the Arabic name is counted, as the Cyrillic letters all found a code. The note lists
  // plain letters, not joined forms, in the order seen from left to right, with lam-alef taken
  // apart into its two letters.
  EXPECT_EQ(lost.Note("F"), "1 text holds letters that the F cannot hold; they are written as \"?\": " + cases[1].name +
                                " (\xd9\x85, \xd9\x84, \xd8\xa7, \xd8\xb3)");
}

TEST(ExportText, NamesContentsAndLogLines) {
  // Only the extension after the last slash is replaced. The dot in the folder run.one is no
  // extension, which the third case checks with a file name that has none.
  EXPECT_EQ(DefaultExportName("/data/run.one/graph.grf", "x", ".png"), "/data/run.one/graph.png");
  EXPECT_EQ(DefaultExportName("", "Graph2", ".wmf"), "Graph2.wmf");
  EXPECT_EQ(DefaultExportName("/data/run.one/graph", "", ".bmp"), "/data/run.one/graph.bmp");
  // A graph without a file of its own is proposed in its project's folder.
  EXPECT_EQ(DefaultExportPath("", "Graph1", "/data/run.one/valley.gpj", ".wmf"), "/data/run.one/Graph1.wmf");
  // The graph's own file decides both folder and name; the project's folder counts only when the
  // graph has no file.
  EXPECT_EQ(DefaultExportPath("/data/b/g.grf", "Graph1", "/data/a/p.gpj", ".png"), "/data/b/g.png");
  EXPECT_EQ(DefaultExportPath("", "Graph1", "", ".bmp"), "Graph1.bmp");
  GraphDoc empty{graph::StubShell()};
  EXPECT_EQ(ExportContents(empty), "unknown");
  EXPECT_EQ(ExportLogText("PNG Format", "G", "a; b", "/t/g.png", PixelFacts{300, 10, 20}),
            "Exporting in PNG Format a GradPlot graph\r\n  Name: \"G\"\r\n  Contents: a; b\r\n Into file "
            "\"/t/g.png\"  Resolution: 300 DPI    Size: 10 pixels wide * 20 pixels tall\r\n");
}

}  // namespace
}  // namespace graph

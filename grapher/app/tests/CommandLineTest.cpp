/*
 * Table-driven tests for three functions that decide which file the program imports or opens. The
 * first feeds argument lists to readCommandLine, the second passes a code and raw bytes to
 * acceptHandOver, and the third asks handOverProblem for the reason a path is refused. The first
 * two never touch the disk, while the third writes real files into a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/TempFolder.h"
#include "app/CommandLine.h"
#include "app/HandOver.h"

namespace {

struct LineCase {
  // Must hold at least one entry, because the failure message calls front() on it.
  std::vector<std::string> arguments;
  // Empty here, as in openFile, means the arguments yield no such path.
  std::string conFile;
  std::string openFile;
};

TEST(GradPlotCommandLine, TakesTheImportAndTheFileToOpen) {
  const LineCase cases[] = {
      {{"-A"}, "", ""},                                          // nothing behind the flag
      {{"-A/data/x.con"}, "/data/x.con", ""},                    // gradwin's form of old
      {{"-A", "/data/x.con"}, "/data/x.con", ""},                // gradwin's form now
      {{"-a/data/x.con"}, "/data/x.con", ""},                    // either case
      {{"/home/x/p.gpw"}, "", "/home/x/p.gpw"},                  // "/" begins a path
      {{"/Ax.con"}, "", "/Ax.con"},                              // ... even one that looks like the flag
      {{"-A", "-x"}, "", ""},                                    // an option is no path
      {{"-q", "g.gph", "h.gph"}, "", "g.gph"},                   // unknown options ignored, first file
      {{"-A", "a.con", "p.gpw"}, "a.con", "p.gpw"},
  };
  for (const LineCase& c : cases) {
    const gradplot::CommandLine line = gradplot::readCommandLine(c.arguments);
    // Only the first argument is printed, so a failure showing "-A" may come from any of four
    // rows.
    EXPECT_EQ(line.conFile, c.conFile) << c.arguments.front();
    EXPECT_EQ(line.openFile, c.openFile) << c.arguments.front();
  }
}

TEST(GradPlotHandOver, AcceptsOnlyItsCodesAndExistingFiles) {
  // Stands in for the disk and compares whole strings, so data with bytes left after a NUL would
  // not match.
  const auto isFile = [](const std::string& path) { return path == "/d/a.con" || path == "/d/p.gpw"; };
  struct Case {
    std::uint32_t code;
    std::string data;
    bool accepted;
    bool importConFile;
    std::string path;
  };
  // The explicit lengths keep the NUL inside the data: 8 path bytes, the NUL and 11 more make 20,
  // yet the expected path is just the first 8.
  const Case cases[] = {
      {gradplot::kHandOverConFile, "/d/a.con", true, true, "/d/a.con"},
      {gradplot::kHandOverOpenFile, "/d/p.gpw", true, false, "/d/p.gpw"},
      {gradplot::kHandOverOpenFile, std::string("/d/p.gpw\0/etc/passwd", 20), true, false, "/d/p.gpw"},
      {gradplot::kHandOverConFile, std::string("/d/a.con\0", 9), true, true, "/d/a.con"},
      {gradplot::kHandOverConFile, "/d/missing.con", false, false, ""},
      {gradplot::kHandOverConFile, "", false, false, ""},
      {0x7BB7, "/d/a.con", false, false, ""},
  };
  for (const Case& c : cases) {
    const auto request = gradplot::acceptHandOver(c.code, c.data, isFile);
    ASSERT_EQ(request.has_value(), c.accepted) << c.data;
    // A refused request is empty, so there is nothing to dereference.
    if (!request) continue;
    EXPECT_EQ(request->importConFile, c.importConFile);
    EXPECT_EQ(request->path, c.path);
  }
}

TEST(GradPlotHandOver, ASecondStartSaysWhyItCannotHandAPathOver) {
  const std::filesystem::path folder = testfolder::make();
  const auto write = [&folder](const char* name, std::string_view bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return (folder / name).string();
  };
  // 4 bytes of header with its NUL plus 11 of text make 15; without the length the view would end
  // after "@G4".
  const std::string project = write("p.gpw", std::string_view("@G4\0description", 15));
  const std::string graph = write("g.gph", std::string_view("$G4\0", 4));
  const std::string text = write("notes.txt", "Not a graph");
  const std::string con = write("a.con", "Gradix 1.0 CON file");
  struct Case {
    std::uint32_t code;
    std::string path;
    // An empty text means the path can be handed over.
    const char* problem;
  };
  const Case cases[] = {
      {gradplot::kHandOverOpenFile, project, ""},
      {gradplot::kHandOverOpenFile, graph, ""},
      {gradplot::kHandOverConFile, con, ""},
      {gradplot::kHandOverOpenFile, text, "it is not a GradPlot project or graph file"},
      {gradplot::kHandOverOpenFile, (folder / "missing.gpw").string(), "there is no such file"},
      {gradplot::kHandOverConFile, folder.string(), "it is a folder, not a file"},
      {gradplot::kHandOverOpenFile, "/dev/null", "it is not a regular file"},
  };
  for (const Case& c : cases) EXPECT_EQ(gradplot::handOverProblem(c.code, c.path), c.problem) << c.path;
}

}  // namespace

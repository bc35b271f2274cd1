/*
 * Checks the text that describes a graph or project file, using crafted headers, selections of
 * several files and paths that cannot be read. Each header is built in memory, written to the
 * test's own folder and described through its path. Most checks compare the full text, so the
 * wording and the line breaks of the messages count.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

#include "app/FilePreview.h"
#include "testing/TempFolder.h"

namespace {

using gradplot::PreviewKind;

// The wording follows the kind that was asked for, not the file's content: a project header
// described as a graph gives the graph's message.
const std::string kInvalidGraph = "Invalid file format:\r\n this is not a GradPlot for Windows graph!";
const std::string kInvalidProject = "Invalid file format:\r\n this is not a GradPlot project file!";

// A 512-byte header: the mark, the description and the trailer.
std::string header(const char* mark, const std::string& description, const char* trailer) {
  // Copying 4 bytes of a three-character literal such as "$G4" takes its terminating zero along,
  // and the trailer is copied the same way. With the 504 bytes of text, cut or padded with zeros,
  // that makes 4 + 504 + 4 = 512.
  std::string bytes(mark, 4);
  std::string text = description;
  text.resize(504, '\0');
  return bytes + text + std::string(trailer, 4);
}

class GradPlotFilePreview : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_.filePath(QString::fromStdString(name)).toStdString();
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  QDir folder_ = testfolder::makeQDir();
};

TEST_F(GradPlotFilePreview, DescribesCraftedHeaders) {
  struct Case {
    std::string bytes;
    PreviewKind kind;
    std::string text;
  };
  const std::string longText(600, 'x');
  // Trailer 40$ is current for a graph and 41$ for a project; a higher digit after the 4 gives the
  // newer-version text. A trailer of 4x$ or 50$, the other kind's mark or a header cut to 300
  // bytes is invalid. The 600-character description fills its 504 bytes without a closing zero,
  // and 503 characters come back.
  const Case cases[] = {
      {header("$G4", "Ordination diagram", "40$"), PreviewKind::Graph, "Ordination diagram"},
      {header("@G4", "Project of the valley", "41$"), PreviewKind::Project, "Project of the valley"},
      {"junk$G5$" + header("$G4", "after junk", "40$"), PreviewKind::Graph, "after junk"},
      {header("$G4", longText, "40$"), PreviewKind::Graph, std::string(503, 'x')},
      {header("$G4", "", "41$"), PreviewKind::Graph,
       "This is a newer version (4.1) format file\r\nand cannot be read by this program"},
      {header("@G4", "", "47$"), PreviewKind::Project,
       "This is a newer version (4.7) format file\r\nand cannot be read by this program"},
      {header("@G4", "", "40$"), PreviewKind::Project, kInvalidProject},  // an older digit
      {header("$G4", "", "4x$"), PreviewKind::Graph, kInvalidGraph},
      {header("$G4", "", "50$"), PreviewKind::Graph, kInvalidGraph},
      {header("@G4", "a project", "41$"), PreviewKind::Graph, kInvalidGraph},
      {header("$G4", "short", "40$").substr(0, 300), PreviewKind::Graph, kInvalidGraph},
      {"", PreviewKind::Project, kInvalidProject},
  };
  int n = 0;
  for (const Case& c : cases)
    EXPECT_EQ(gradplot::describeFile(write("f" + std::to_string(++n), c.bytes), c.kind), c.text) << n;
}

TEST_F(GradPlotFilePreview, ReadsOnlyTheFirst64KiB) {
  // The 512-byte header then ends 88 bytes before the limit and is found whole; the second file's
  // header starts exactly at the limit and is not seen.
  const std::string padding(gradplot::kPreviewReadLimit - 600, '.');
  EXPECT_EQ(gradplot::describeFile(write("near", padding + header("$G4", "found", "40$")), PreviewKind::Graph), "found");
  const std::string far(gradplot::kPreviewReadLimit, '.');
  EXPECT_EQ(gradplot::describeFile(write("far", far + header("$G4", "too far", "40$")), PreviewKind::Graph),
            kInvalidGraph);
}

TEST_F(GradPlotFilePreview, SelectionFoldersAndUnreadableFiles) {
  const std::string graph = write("g.gph", header("$G4", "one graph", "40$"));
  EXPECT_EQ(gradplot::describeSelection({}, PreviewKind::Graph), "No file selected");
  EXPECT_EQ(gradplot::describeSelection({graph, graph}, PreviewKind::Graph), "Multiple files selected");
  EXPECT_EQ(gradplot::describeSelection({graph}, PreviewKind::Graph), "one graph");
  EXPECT_EQ(gradplot::describeFile(folder_.path().toStdString(), PreviewKind::Graph), "Folder or system volume selected");
  const std::string missing = gradplot::describeFile(folder_.filePath("none.gph").toStdString(), PreviewKind::Graph);
  EXPECT_EQ(missing.rfind("Cannot open the file due to this error:\r\n", 0), 0u) << missing;
  // The fixed prefix is 41 characters long, so this asks for at least two characters of error text
  // after it.
  EXPECT_GT(missing.size(), 42u);
  // Opens, but its first byte cannot be read.
  EXPECT_EQ(gradplot::describeFile("/proc/self/mem", PreviewKind::Graph), "Error reading from the file:\r\nInput/output error");
}

}  // namespace

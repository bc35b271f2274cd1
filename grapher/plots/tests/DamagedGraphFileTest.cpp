#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "plots/testing/StubPlotHost.h"
#include "testing/TempFolder.h"

namespace graph {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the files one test saves (testfolder::make).
class ScratchFolder {
 public:
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_ = testfolder::make();
};

// Graph files damaged by fuzzing saved graphs, kept with the fuzzer's seeds: a file named
// crash-* is refused with the reason (freeing what its load made exactly once, which the
// sanitizers check); a file named resave-* opens, and the graph it saves opens again.
TEST(DamagedGraphFiles, AreRefusedWithTheReasonOrSaveAFileThatOpensAgain) {
  const plots::testing::StubPlotHost host;
  const ScratchFolder scratch;
  bool refused = false;
  bool resaved = false;
  const fs::path seeds = fs::path(GRADIX_EXAMPLES_DIR).parent_path() / "fuzz" / "seeds" / "graph";
  for (const auto& entry : fs::directory_iterator(seeds)) {
    const std::string name = entry.path().filename().string();
    const std::string path = entry.path().string();
    SCOPED_TRACE(name);
    std::string error;
    GraphDoc doc{graph::StubShell()};
    if (name.starts_with("crash-")) {
      refused = true;
      EXPECT_FALSE(doc.OnOpenDocument(path, error));
      EXPECT_TRUE(error.starts_with("The file " + path + " is not a valid graph file: ")) << error;
    } else if (name.starts_with("resave-")) {
      resaved = true;
      ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
      const std::string saved = (scratch.Path() / name).string();
      ASSERT_TRUE(doc.OnSaveDocument(saved, error)) << error;
      GraphDoc again{graph::StubShell()};
      EXPECT_TRUE(again.OnOpenDocument(saved, error)) << error;
    }
  }
  // Both kinds are there, so a moved folder cannot pass unnoticed.
  EXPECT_TRUE(refused);
  EXPECT_TRUE(resaved);
}

}  // namespace
}  // namespace graph

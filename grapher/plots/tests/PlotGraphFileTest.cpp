#include <gtest/gtest.h>

#include "graph/services/ShellServices.h"
#include "plots/PlotCompSymbols.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/tests/PlotDiagramFixtures.h"

namespace graph {
namespace {

// The document tells the kinds of diagram apart by their contents, and a graph file brings back
// each contents' own class.
TEST(PlotGraphFileTest, ContentsOfEachKindDescribeTheDiagramAndLoadAsTheirClass) {
  testing::RegisterFakeClasses();
  // Graph files of it make the plot classes for this host.
  const plots::testing::StubPlotHost plotHost;
  const testing::FakeModel glm("GLM of Poisson");
  const struct {
    bool xy;
    const char* className;
    const char* description;
  } cases[] = {
      {false, "CPlotContentsOrd", "Ordination diagram [pH 1 x pH 2]\r\nwith species\r\n"},
      {true, "CPlotContentsXY", "XY diagram [pH 2 ~ pH 1]\r\nGLM of Poisson\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    GraphDoc doc{graph::StubShell()};
    CDiagram& d = doc.AppendDiagram(testing::HandBuiltPlotDiagram(plotHost.Host(), doc, "pH", c.xy));
    d.Contents()->AddComponent(
        std::make_unique<testing::FakeComponent>("Species", PlotCompInfo{0, 1, 0, false, nullptr}, &glm));
    std::string text;
    ASSERT_TRUE(doc.GetDescription(text));
    EXPECT_TRUE(text.starts_with(c.description)) << text;

    GraphDoc back{graph::StubShell()};
    back.LoadBytes(doc.SaveBytes());
    ASSERT_EQ(back.Diagrams().size(), 1u);
    EXPECT_STREQ(back.Diagrams()[0]->Contents()->ClassName(), c.className);
    // The fake component keeps nothing, so the loaded graph is the one to store stably.
    const std::vector<std::uint8_t> bytes = back.SaveBytes();
    GraphDoc again{graph::StubShell()};
    again.LoadBytes(bytes);
    EXPECT_EQ(again.SaveBytes(), bytes);
  }
}

// Plots read from a file, and their copies, are made for the host registered last; each component
// keeps its own host, which its model options and messages go to.
TEST(PlotGraphFileTest, PlotsReadFromAFileAreMadeForTheRegisteredHost) {
  std::vector<std::uint8_t> bytes;
  {
    const plots::testing::StubPlotHost writer;
    GraphDoc doc{graph::StubShell()};
    CDiagram& d = doc.AppendDiagram(testing::HandBuiltPlotDiagram(writer.Host(), doc, "pH"));
    d.Contents()->AddComponent(std::make_unique<plots::CPlotCompSymbols>(writer.Host()));
    bytes = doc.SaveBytes();
  }
  const plots::testing::StubPlotHost reader;
  GraphDoc back{graph::StubShell()};
  back.LoadBytes(bytes);
  ASSERT_EQ(back.Diagrams().size(), 1u);
  const auto& contents = dynamic_cast<const plots::CPlotContentsOrd&>(*back.Diagrams()[0]->Contents());
  EXPECT_EQ(&contents.Host().Models(), &reader.models);
  ASSERT_EQ(contents.Components().size(), 1u);
  const auto& symbols = dynamic_cast<const plots::CPlotCompSymbols&>(*contents.Components()[0]);
  EXPECT_EQ(&symbols.Host().Models(), &reader.models);
  const auto copy = contents.Clone();
  EXPECT_EQ(&dynamic_cast<const plots::CPlotContentsOrd&>(*copy).Host().Models(), &reader.models);
}

}  // namespace
}  // namespace graph

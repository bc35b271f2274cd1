// The graphing program's graph file: the input is the file. A file that loads is drawn on a
// screen page and a printer page and exported as an Illustrator file and as both metafiles on an
// A4 page, then saved; the saved bytes load again and save to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/IllustratorFile.h"
#include "graph/export/Metafiles.h"
#include "graph/services/ShellServices.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/tests/PlotDiagramFixtures.h"
#include "Reach.h"

namespace {

void drawAndExport(graph::GraphDoc& doc) {
  draw::FixedTextMeasurer measurer;
  graph::DrawingToolCache cache;
  draw::RecordingContext screen{draw::DeviceProfile{}, measurer};
  doc.Draw(screen, 0, 0, 800, 600, cache);
  draw::DeviceProfile printer;
  printer.printing = true;
  printer.rasterDisplay = false;
  draw::RecordingContext print{printer, measurer};
  doc.Draw(print, 0, 0, 4800, 6800, cache);
  doc.page.pageWidth = 2100;
  doc.page.pageHeight = 2970;
  const std::optional<graph::ExportGeometry> geometry = graph::SetupBmpRectangles(doc);
  const graph::AiPage page = graph::AiPageOf(doc.page.pageWidth, doc.page.pageHeight);
  graph::BuildIllustratorFile(doc.Layout(), page, graph::AiDrawingRect(page, doc.page));
  if (!geometry) return;
  const std::vector<draw::DrawCommand> picture = graph::RecordPicture(doc, *geometry, measurer);
  graph::EnhancedMetafile(picture, *geometry, measurer);
  graph::PlaceableMetafile(picture, *geometry);
}

}  // namespace

// Graph files make their plots, and these their models, for a host that asks nothing. With
// GRADIX_FUZZ_SEED set, writes a graph of two small diagrams there as a seed and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const graph::plots::testing::StubPlotHost plotHost;
  if (const char* seed = std::getenv("GRADIX_FUZZ_SEED")) {
    graph::GraphDoc doc{graph::StubShell()};
    doc.AppendDiagram(graph::testing::HandBuiltPlotDiagram(plotHost.Host(), doc, "Axis"));
    doc.AppendDiagram(graph::testing::HandBuiltPlotDiagram(plotHost.Host(), doc, "Gradient", true));
    const std::vector<std::uint8_t> bytes = doc.SaveBytes();
    std::ofstream(seed, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> first;
  {
    graph::GraphDoc doc{graph::StubShell()};
    try {
      doc.LoadBytes(std::vector<std::uint8_t>(data, data + size));
    } catch (const grapher::ArchiveError&) {
      return 0;
    }
    fuzzing::markReached();
    drawAndExport(doc);
    first = doc.SaveBytes();
  }
  graph::GraphDoc again{graph::StubShell()};
  again.LoadBytes(first);
  if (again.SaveBytes() != first) std::abort();
  return 0;
}

#pragma once
// Hand-built diagrams over the contents of plot construction, for tests and tools that write and
// read graph files as the graphing program does.

#include <memory>
#include <string>

#include "graph/tests/GraphFixtures.h"
#include "plots/PlotClasses.h"
#include "plots/PlotContentsOrd.h"
#include "plots/xy/contents/PlotContentsXY.h"

namespace graph::testing {

// Ordination contents or, with xy, XY contents under the fixture's symbol and label; graph files
// of it know the plot classes.
inline std::unique_ptr<CDiagram> HandBuiltPlotDiagram(CGraphDoc& doc, const std::string& title, bool xy = false) {
  plots::RegisterPlotClasses();
  std::unique_ptr<CPlotContents> contents;
  if (xy)
    contents = std::make_unique<plots::CPlotContentsXY>();
  else
    contents = std::make_unique<plots::CPlotContentsOrd>();
  return HandBuiltDiagram(doc, title, std::move(contents));
}

}  // namespace graph::testing

#pragma once
// Hand-built diagrams over the contents of plot construction, for tests and tools that write and
// read graph files as the graphing program does.

#include <memory>
#include <string>

#include "graph/tests/GraphFixtures.h"
#include "plots/PlotContentsOrd.h"
#include "plots/xy/contents/PlotContentsXY.h"

namespace graph::testing {

// Ordination contents or, with xy, XY contents for the host under the fixture's symbol and label.
inline std::unique_ptr<CDiagram> HandBuiltPlotDiagram(const plots::PlotHost& host, GraphDoc& doc,
                                                      const std::string& title, bool xy = false) {
  std::unique_ptr<PlotContents> contents;
  if (xy)
    contents = std::make_unique<plots::CPlotContentsXY>(host);
  else
    contents = std::make_unique<plots::CPlotContentsOrd>(host);
  return HandBuiltDiagram(doc, title, std::move(contents));
}

}  // namespace graph::testing

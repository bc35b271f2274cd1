#include "graph/document/GraphFileVariables.h"

#include <new>

#include "graph/document/GraphDoc.h"
#include "graph/document/Diagram.h"
#include "graph/plotbase/PlotRequest.h"
#include "InputFile.h"
#include "project/archive/ArchiveError.h"

namespace graph {

std::optional<std::vector<int>> VariablesPlottedInGraphFile(ShellServices& host, const std::string& path) {
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes = fmtio::readInputFile(path, error);
  if (!bytes) return std::nullopt;
  GraphDoc graph(host);
  try {
    graph.LoadBytes(*bytes);
  } catch (const grapher::ArchiveError&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  std::vector<int> ids;
  for (const auto& diagram : graph.Diagrams())
    for (const PlotRequest::PlottedVariable& plotted : diagram->Request().PlottedVariables()) ids.push_back(plotted.id);
  return ids;
}

}  // namespace graph

/*
 * Loads the graph file into a temporary document and gathers the id of each plotted variable,
 * diagram by diagram; a variable plotted twice is listed twice.
 */
#include "graph/document/GraphFileVariables.h"

#include "graph/document/GraphDoc.h"
#include "graph/document/Diagram.h"
#include "graph/plotbase/PlotRequest.h"

namespace graph {

std::optional<std::vector<int>> VariablesPlottedInGraphFile(ShellServices& host, const std::string& path) {
  GraphDoc graph(host);
  std::string error;
  if (!graph.ReadFile(path, error)) return std::nullopt;
  std::vector<int> ids;
  for (const auto& diagram : graph.Diagrams())
    for (const PlotRequest::PlottedVariable& plotted : diagram->Request().PlottedVariables()) ids.push_back(plotted.id);
  return ids;
}

}  // namespace graph

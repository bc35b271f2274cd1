#pragma once
// What a saved graph file plots, read without opening the graph: a project asks it of its graphs
// that are not open, before a variable they may plot is deleted.
#include <optional>
#include <string>
#include <vector>

namespace graph {

class ShellServices;

// The ids of the project variables the file's diagrams plot; nothing when the file cannot be read
// as a graph. Its project is neither opened nor told.
std::optional<std::vector<int>> VariablesPlottedInGraphFile(ShellServices& host, const std::string& path);

}  // namespace graph

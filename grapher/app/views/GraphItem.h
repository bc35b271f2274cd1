#pragma once
// What a graph object stands for in its project, found through the graph's id map: a sample or
// a variable. The item pane, the popup menu's summary entries and the summaries take it.

#include <string>
#include <vector>

namespace graph {
class GraphDoc;
class CGrObject;
}  // namespace graph
namespace grapher {
class ProjectDoc;
class VarBase;
}  // namespace grapher

namespace gradplot {

struct GraphItem {
  enum class Kind { kNone, kSample, kVariable };
  Kind kind = Kind::kNone;
  int itemCode = -1;  // the id map's code, the view's current item index; -1 for none
  const grapher::ProjectDoc* project = nullptr;  // the graph's open project
  // A sample: its number and its label in the project.
  int sampleNumber = 0;
  std::string sampleLabel;
  // A variable: the project's variable, its data file's sample mask (or none) and the kind's name.
  const grapher::VarBase* variable = nullptr;
  const std::vector<bool>* sampleMask = nullptr;
  std::string kindName;
};

// None without an object, while the project is closed, or when the id map does not know it.
GraphItem FindGraphItem(graph::GraphDoc& doc, const graph::CGrObject* object);
// "Sample '%s' (%i)" or "%s '%s' (%i values)"; empty for none.
std::string ItemPaneText(const GraphItem& item);
// "Summary of sample [%i]" or "Summary of %s '%s'"; empty for none.
std::string SummaryMenuText(const GraphItem& item);

}  // namespace gradplot

#pragma once
// "T-Values Biplot Options": the explanatory variable whose Van Dobben circles a t-value biplot
// shows, and whether the explanatory variables are drawn as symbols. Works on the plot request
// the biplot command fills.
#include <string>
#include <vector>

namespace graph {
class PlotRequest;
}

namespace grapher {

class ProjectDoc;

class TBiplotOptionsDlg {
 public:
  struct Entry {
    std::string text;
    int itemNumber;  // 0 for "(None)"
  };

  TBiplotOptionsDlg(const ProjectDoc& project, graph::PlotRequest& request);

  // "(None)", then "[%2i] %s" for every variable with both t-value and biplot scores.
  const std::vector<Entry>& Entries() const { return entries_; }
  // Stores the chosen variable's item number and the symbols flag in the request.
  void Apply();

  int selected = 0;  // entry index, -1 for none
  bool symbols;

 private:
  graph::PlotRequest& request_;
  std::vector<Entry> entries_;
};

}  // namespace grapher

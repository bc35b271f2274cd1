#pragma once
// "XY Diagram Options": what an XY or XYZ diagram of a project plots. One X variable, one or
// more Y variables and an optional attribute (Z) variable are chosen in three trees of the
// project's data files, analysis results and imported variables; the choice of X narrows the
// other two trees to its item kind. With the labelling, the visualization model and three
// options the choice becomes the plot request. A sample statistic chosen on the way is created
// as a project variable.
#include <string>
#include <utility>
#include <vector>

#include "project/commands/SampleStatistics.h"
#include "project/UserMessages.h"

namespace graph {
class PlotRequest;
}

namespace grapher {

class ProjectDoc;

// A root, group or variable of a tree. A variable's datum is its id, a statistic code, -1 for
// "No attribute used", -2 for "Constant" or -3 for "Order".
struct XYTreeItem {
  std::string text;
  int datum = 0;
  bool bold = false;
  std::vector<XYTreeItem> children;
  const XYTreeItem* parent = nullptr;
};

class XYDiagramDlg {
 public:
  enum Tree { kAttributeTree, kYTree, kXTree, kTrees };
  enum Labelling { kNoLabels, kIndices, kLabels, kValues };
  enum Model { kNoModel, kSymbolCoding, kLoess, kGlm, kGam };
  enum Outcome { kStayOpen, kFilled, kFailed };
  // An item as the request sees it: item kind 0 species, 1 samples, 2 environmental, 3 passive
  // variables; source as the request's data-source codes.
  struct Decoded {
    int id = 0;
    int kind = 0;
    int source = 0;
    bool result = false;
  };

  XYDiagramDlg(ProjectDoc& project, graph::PlotRequest& request, UserMessages& messages);
  XYDiagramDlg(const XYDiagramDlg&) = delete;
  XYDiagramDlg& operator=(const XYDiagramDlg&) = delete;

  // The roots of a tree; rebuilt (and so replaced) when X changes.
  const std::vector<XYTreeItem>& Roots(Tree tree) const { return trees_[tree]; }
  // A variable without children under a group, or "No attribute used".
  static bool IsSelectable(const XYTreeItem& item);

  // A new caret of the X or attribute tree; false refuses an item that cannot be chosen. A new
  // X rebuilds the Y and attribute trees for its item kind, keeping what they had chosen.
  bool SelectX(const XYTreeItem* item);
  bool SelectAttribute(const XYTreeItem* item);
  // The Y tree's selected items and caret; items that cannot be chosen are left out.
  void SetYSelection(const std::vector<const XYTreeItem*>& selected, const XYTreeItem* caret);
  const XYTreeItem* Caret(Tree tree) const { return carets_[tree]; }
  const std::vector<const XYTreeItem*>& YSelection() const { return ySelected_; }
  bool HasAttribute() const;

  // After the form has read its controls into the options below.
  void ApplyRules();
  bool IsSupplementEnabled() const { return model >= kLoess && model <= kGam; }
  bool IsNoModelEnabled() const { return !HasAttribute(); }
  bool CanAccept() const;
  // OK: several Y variables with an attribute are refused with a message and the Y choice is
  // cleared; otherwise the request is filled, unless a chosen statistic cannot be created.
  Outcome Accept();
  bool Filled() const { return filled_; }

  bool Decode(const XYTreeItem& item, bool create, Decoded& out);
  // The item-index variable of a result variable, 0 when there is none.
  int ItemIndexVariable(int id) const;
  const std::vector<StatisticIds>& CreatedStatistics() const { return createdStatistics_; }

  int isoScaling = 0;
  int labelling = kLabels;
  int model = kNoModel;
  int colourCode = 0;
  int supplement = 1;

 private:
  void Build(Tree tree, int kind);
  void AddDataFiles(std::vector<XYTreeItem>& roots) const;
  void AddResults(std::vector<XYTreeItem>& roots, int kind) const;
  void AddImported(std::vector<XYTreeItem>& roots, int kind) const;
  void Reselect(Tree tree, const std::vector<int>& data);
  int CreatedVariable(const std::string& name) const;

  ProjectDoc& project_;
  graph::PlotRequest& request_;
  UserMessages& messages_;
  std::vector<XYTreeItem> trees_[kTrees];
  const XYTreeItem* carets_[kTrees] = {};
  std::vector<const XYTreeItem*> ySelected_;
  std::vector<StatisticIds> createdStatistics_;
  bool filled_ = false;
};

}  // namespace grapher

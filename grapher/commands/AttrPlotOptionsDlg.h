#pragma once
// "Attribute Plot Options": the variable an attribute plot shows over the current pair of axes
// (a data-file variable or a sample statistic in data mode, a column of the solution in results
// mode), the labelling, the visualization method and the item kinds added as scatters.
#include <cstdint>
#include <string>
#include <vector>

namespace grapher {

class ProjectDoc;

class AttrPlotOptionsDlg {
 public:
  enum Labelling { kNoLabels, kIndices, kLabels, kValues };
  enum Method { kSymbols, kLoess, kGlm, kGam };
  enum Check { kAddSpecies, kAddEnvironmental, kAddPassive, kAddSamples, kChecks };
  struct Item {
    std::string text;
    int data;  // a variable id or a sample-statistic code
    bool bold;
  };
  struct Folder {
    std::string text;
    std::vector<Item> items;
  };
  struct Selection {
    int id = -1;
    int labelling = 0;  // 1 none .. 4 values
    int method = 0;     // 1 symbols .. 4 GAM
    std::uint32_t itemMask = 0;
    int kind = 0;           // data mode: the data collection; results mode: the item kind
    int indexVariable = 0;  // results mode: of the variable's score set
  };

  AttrPlotOptionsDlg(ProjectDoc& project, bool dataMode);

  const std::vector<Folder>& Folders() const { return folders_; }
  // Only an item of a folder can be chosen; false leaves the choice as it was.
  bool Select(int folder, int item);
  const std::string& SelectedName() const { return selectedName_; }
  bool CanAccept() const { return selectedId_ != -1; }
  bool IsCheckEnabled(int check) const;
  // The choice; a sample statistic is created as a project variable first. False when nothing
  // is chosen or the statistic cannot be formed.
  bool GetSelection(Selection& out);

  int labelling = kValues;
  int method = kSymbols;
  bool checks[kChecks] = {};

 private:
  ProjectDoc& project_;
  bool dataMode_;
  std::vector<Folder> folders_;
  int selectedId_ = -1;
  std::string selectedName_;
  int dataCollection_ = 0;
  int itemKind_ = -1;
  bool envScores_ = false;
  bool passiveScores_ = false;
  bool speciesScores_ = false;
};

}  // namespace grapher

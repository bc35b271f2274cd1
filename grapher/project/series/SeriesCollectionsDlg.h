#pragma once
// The data of the Series Collections manager (dialog 201) for one item type: the project's
// collections of that type and the one used in the plots. A pasted collection's faults go to
// the project's log.
#include <memory>
#include <string>
#include <vector>

#include "project/ProjectLog.h"
#include "project/UserMessages.h"

namespace grapher {

class CClassInfo;
class CSeriesCollection;
class SeriesEnvironment;

class SeriesCollectionsDlg {
 public:
  static constexpr int kDialogId = 201;
  using Collections = std::vector<std::unique_ptr<CSeriesCollection>>;

  SeriesCollectionsDlg(Collections& collections, int& current, int itemType, const std::vector<int>& itemNumbers,
                       const std::vector<const CClassInfo*>& classifications, SeriesEnvironment& environment,
                       UserMessages& messages, ProjectLogSink& log);

  std::string GetTitle() const;
  std::vector<std::string> GetNames() const;
  int GetSelected() const { return selected_; }
  void Select(int index);
  bool CanUse() const { return selected_ >= 0; }
  bool IsUsed() const { return selected_ >= 0 && current_ == selected_; }
  void SetUsed(bool used);
  bool CanBuildFromClass() const { return !classifications_.empty(); }

  bool OnCreate();
  bool OnFromClass();
  bool OnModify();
  bool OnRename();
  bool OnDelete();
  bool OnCopy();
  bool OnPaste();

 private:
  void Append(std::unique_ptr<CSeriesCollection> collection);

  Collections& collections_;
  int& current_;
  int itemType_;
  std::vector<int> itemNumbers_;
  std::vector<const CClassInfo*> classifications_;
  SeriesEnvironment& environment_;
  UserMessages& messages_;
  ProjectLogSink& log_;
  int selected_ = -1;
};

}  // namespace grapher

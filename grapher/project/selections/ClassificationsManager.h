#pragma once
// "Available Classifications" of one item type: the project's list, the one used in diagrams,
// and new classifications from data, from a group or by hand, with renaming, deletion and the
// clipboard text form. Every change acts on the project at once and marks it modified.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/selections/ClassInfo.h"
#include "project/selections/TextClipboard.h"
#include "project/UserMessages.h"

namespace grapher {

class ObjectsGroup;
class SelectionProject;

// The dialogs the manager opens; the shell gives them their window form.
class ClassificationDialogs {
 public:
  virtual ~ClassificationDialogs() = default;
  // "Classify From Data" on a classification sized for the type; true on Create.
  virtual bool ClassifyFromData(CClassInfo& classes, int itemType) = 0;
  // "Manual Classification" on the type's items; true on OK.
  virtual bool ClassifyByHand(CClassInfo& classes, const std::vector<std::string>& labels) = 0;
  // "Classification From Group": the chosen position, -1 on Cancel.
  virtual int ChooseGroup(const std::vector<std::string>& names) = 0;
  virtual bool PromptText(std::string& text, const std::string& prompt, const std::string& title) = 0;
};

class ClassificationsManager {
 public:
  using List = std::vector<std::unique_ptr<CClassInfo>>;

  // groups: the project's groups of the type (species and samples only); fromData: whether the
  // type has variables to classify from.
  ClassificationsManager(List& list, int& current, int itemType, const SelectionProject& project,
                          std::vector<const ObjectsGroup*> groups, bool fromData, ClassificationDialogs& dialogs,
                          UserMessages& messages, std::function<void()> markModified);

  std::string Caption() const;
  std::vector<std::string> Names() const;
  int GetSelected() const { return selected_; }
  void Select(int position);
  bool IsUsed() const { return selected_ >= 0 && current_ == selected_; }
  void SetUsed(bool used);
  bool CanCreateFromData() const { return fromData_; }
  bool CanCreateFromGroup() const { return (itemType_ == 0 || itemType_ == 1) && !groups_.empty(); }
  bool HasSelection() const { return selected_ >= 0; }

  bool OnNewFromData();
  bool OnNewFromGroup();
  bool OnNewSelect();
  bool OnEdit();
  bool OnRename();
  bool OnDelete();
  bool OnCopy(TextClipboard& clipboard);
  bool OnPaste(TextClipboard& clipboard);

 private:
  void Append(std::unique_ptr<CClassInfo> classes);

  List& list_;
  int& current_;
  int itemType_;
  const SelectionProject& project_;
  std::vector<const ObjectsGroup*> groups_;
  bool fromData_;
  ClassificationDialogs& dialogs_;
  UserMessages& messages_;
  std::function<void()> markModified_;
  std::vector<int> numbers_;
  std::vector<std::string> labels_;
  int selected_ = -1;
};

}  // namespace grapher

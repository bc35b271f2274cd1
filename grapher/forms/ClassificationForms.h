#pragma once
// The classification dialogs: "Available Classifications" (191), "Classify From Data" (192)
// with its number of intervals (193) and "Confirm Class Boundaries" (194), the choice of a group
// (197) or of a classification (202), "Manual Classification" (163) with "Merge Classes" (195),
// "Class Members" (165) and "Add New Class" (164), each over its model in
// grapher/project/selections.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "project/selections/ClassificationsManager.h"
#include "project/selections/ClassifyFromData.h"
#include "project/selections/ClassLimits.h"
#include "project/selections/ManualClassification.h"
#include "project/UserMessages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace gradplot {

class ClassificationsForm : public QDialog {
 public:
  ClassificationsForm(grapher::ClassificationsManager& model, grapher::TextClipboard& clipboard,
                      QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  QCheckBox* UsedCheck() const { return used_; }
  void Refill();

 private:
  grapher::ClassificationsManager& model_;
  QListWidget* list_;
  QCheckBox* used_;
  std::vector<QPushButton*> needSelection_;
  QPushButton* fromData_;
  QPushButton* fromGroup_;
};

class ClassifyFromDataForm : public QDialog {
 public:
  ClassifyFromDataForm(grapher::ClassifyFromDataDlg& model, grapher::CClassInfo& classes, grapher::UserMessages& messages,
                       QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  void accept() override;

 private:
  void TakeChoice();
  void ShowChoice();

  grapher::ClassifyFromDataDlg& model_;
  grapher::CClassInfo& classes_;
  grapher::UserMessages& messages_;
  QTreeWidget* tree_;
  QLabel* caption_;
  QLabel* distinct_;
  QLabel* from_;
  QLabel* to_;
  QLabel* missing_;
  std::vector<QRadioButton*> strategies_;
  QPushButton* create_;
};

// "Classes with specified number of intervals", built but not run, and its count field.
struct IntervalCountDialog {
  std::unique_ptr<QDialog> dialog;
  QLineEdit* count;
};
IntervalCountDialog MakeIntervalCountDialog(QWidget* parent, int intervals, int maximum);
// "Classes with specified number of intervals": true on OK with the count; a text that is no
// whole number in 2..maximum is refused with its message and the dialog stays open.
bool AskIntervalCount(QWidget* parent, grapher::UserMessages& messages, int& intervals, int maximum);

class ClassLimitsForm : public QDialog {
 public:
  ClassLimitsForm(const grapher::ClassSource& source, std::vector<float>& limits, grapher::UserMessages& messages,
                  QWidget* parent = nullptr);
  QLineEdit* Edit() const { return edit_; }
  QListWidget* Classes() const { return classes_; }
  // Reads the edit; false, with the message shown, when a piece is refused.
  bool Refresh();
  void accept() override;

 private:
  const grapher::ClassSource& source_;
  std::vector<float>& limits_;
  grapher::UserMessages& messages_;
  grapher::ValuesSummary summary_;
  std::vector<float> accepted_;
  QLineEdit* edit_;
  QListWidget* classes_;
};

// A list of names, the first selected: "Classification From Group" and "Select classification
// for series collection definition". The chosen position, -1 for none.
class NameChoiceForm : public QDialog {
 public:
  enum Kind { kGroup, kClassification };
  NameChoiceForm(Kind kind, const std::vector<std::string>& names, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  int Chosen() const;

 private:
  QListWidget* list_;
};

class ManualClassifyForm : public QDialog {
 public:
  ManualClassifyForm(grapher::ManualClassification& model, grapher::CClassInfo& classes,
                     const std::vector<int>& numbers, const std::vector<std::string>& labels,
                     grapher::UserMessages& messages, QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  QPushButton* AddButton() const { return add_; }
  // The class of the tree's selected entry, -1 for none.
  int SelectedClass() const;
  void Refill(int selectClass);
  void accept() override;

 private:
  void OnAdd();
  void OnDelete();
  void OnMembers(int classIndex);
  void OnRename();
  void OnMerge();

  grapher::ManualClassification& model_;
  grapher::CClassInfo& classes_;
  std::vector<int> numbers_;
  std::vector<std::string> labels_;
  grapher::UserMessages& messages_;
  QTreeWidget* tree_;
  QLabel* unclassified_;
  QPushButton* add_;
  QPushButton* delete_;
};

class ClassMembersForm : public QDialog {
 public:
  ClassMembersForm(grapher::ManualClassification& model, int classIndex, const std::vector<int>& numbers,
                   const std::vector<std::string>& labels, QWidget* parent = nullptr);
  QListWidget* Left() const { return left_; }
  QListWidget* Right() const { return right_; }
  void accept() override;

 private:
  void Move(QListWidget* from, QListWidget* to);
  void UpdateButtons();

  grapher::ManualClassification& model_;
  int class_;
  QListWidget* left_;
  QListWidget* right_;
  QPushButton* select_;
  QPushButton* deselect_;
};

// "Add New Class" or "Rename class", built but not run, with its fields.
struct ClassNameDialog {
  std::unique_ptr<QDialog> dialog;
  QLineEdit* name;
  QCheckBox* continueWithMembers;
};
ClassNameDialog MakeClassNameDialog(QWidget* parent, const std::string& name, bool rename);
// "Merge Classes", built but not run, and its list of classes.
struct MergeClassesDialog {
  std::unique_ptr<QDialog> dialog;
  QListWidget* list;
};
MergeClassesDialog MakeMergeClassesDialog(QWidget* parent, const std::vector<std::string>& names);

// "Add New Class" or, renaming, "Rename class": true on OK with the name and, when adding, the
// state of "Continue with Class Members dialog".
bool AskClassName(QWidget* parent, std::string& name, bool& continueWithMembers, bool rename);
// "Merge Classes": the chosen positions, ascending; empty on Cancel.
std::vector<int> AskClassesToMerge(QWidget* parent, const std::vector<std::string>& names);

}  // namespace gradplot

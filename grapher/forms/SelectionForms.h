/*
 * Declares the Qt dialogs in which a user moves objects between two lists, ticks names, picks a
 * model description, and edits or manages groups. The object, group rule and groups manager forms
 * work on a model passed in by reference, so their results live in that model. The check list and
 * model list take plain strings instead, and the caller reads the answer back through Flags or
 * Chosen. Getters expose the inner widgets, so calling code can read or drive the controls
 * directly.
 */
#pragma once
// The selection dialogs: "Select Objects" (146), "Select From List" (226), "Select Model" (189),
// "Modify Group" (177) and the Groups Manager (178), each over its model in
// grapher/project/selections.
#include <QDialog>

#include <string>
#include <vector>

#include "project/selections/GroupRuleChoice.h"
#include "project/selections/GroupsManager.h"
#include "project/selections/ObjectListChoice.h"
#include "project/UserMessages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace gradplot {

// Declared inside gradplot because it is the project's own widget; the Qt classes above are
// declared at global scope, where Qt defines them.
class CheckListWidget;

class ObjectListForm : public QDialog {
 public:
  ObjectListForm(grapher::ObjectListChoice& model, const grapher::ObjectsList& list, QWidget* parent = nullptr);
  QListWidget* Pool() const { return pool_; }
  QListWidget* Selection() const { return selection_; }
  QPushButton* SelectButton() const { return select_; }

 private:
  void Move(QListWidget* from, QListWidget* to, bool selecting);
  void UpdateButtons();

  // Held by reference, so the model has to outlive the form.
  grapher::ObjectListChoice& model_;
  QListWidget* pool_;
  QListWidget* selection_;
  QPushButton* select_;
  QPushButton* deselect_;
};

// "Select From List": every entry starts ticked; OK writes one flag per name.
class CheckListForm : public QDialog {
 public:
  CheckListForm(const std::string& title, const std::string& prompt, const std::vector<std::string>& names,
                QWidget* parent = nullptr);
  CheckListWidget* List() const { return list_; }
  std::vector<bool> Flags() const;

 private:
  CheckListWidget* list_;
};

// "Select Model": the position of the chosen description, -1 for none.
class ModelSelectForm : public QDialog {
 public:
  ModelSelectForm(const std::vector<std::string>& descriptions, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  int Chosen() const;

 private:
  QListWidget* list_;
};

class ModifyGroupForm : public QDialog {
 public:
  ModifyGroupForm(grapher::GroupRuleChoice& model, grapher::UserMessages& messages, QWidget* parent = nullptr);
  // Rule numbers start at kFirstRule while the vector starts at 0, so kFirstRule itself maps to
  // rules_[0] and the next rule to rules_[1]. The index is not checked: rule must be at least
  // kFirstRule and have a button, since a smaller value turns into a huge unsigned index.
  QRadioButton* RuleButton(int rule) const { return rules_[static_cast<std::size_t>(rule - grapher::GroupRuleChoice::kFirstRule)]; }
  QLineEdit* From() const { return from_; }
  QLineEdit* To() const { return to_; }
  QComboBox* Passing() const { return passing_; }
  QLabel* PassCount() const { return count_; }
  void accept() override;

 private:
  void ShowRule();
  void ShowPassing();

  grapher::GroupRuleChoice& model_;
  grapher::UserMessages& messages_;
  std::vector<QRadioButton*> rules_;
  QLabel* range_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLabel* kind_;
  QComboBox* variables_;
  QLabel* count_;
  QComboBox* passing_;
  bool showing_ = false;
};

// Keeps references to both the model and the clipboard, so the caller must keep the two alive for
// as long as the form exists.
class GroupsManagerForm : public QDialog {
 public:
  GroupsManagerForm(grapher::GroupsManager& model, grapher::TextClipboard& clipboard, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  QPushButton* Button(grapher::GroupsManager::Operation operation) const { return buttons_[operation]; }
  QLabel* MemberCount() const { return count_; }
  // Positions in the project's list of the selected entries, in list order.
  std::vector<int> Selected() const;
  void Refill(int selectRow);

 private:
  void Run(grapher::GroupsManager::Operation operation);
  void SelectPosition(int position);
  void UpdateButtons();

  grapher::GroupsManager& model_;
  grapher::TextClipboard& clipboard_;
  QListWidget* list_;
  QLabel* count_;
  // Indexed directly by operation, with kPaste as the highest valid index. An operation numbered
  // above kPaste would need a larger array here.
  QPushButton* buttons_[grapher::GroupsManager::kPaste + 1];
};

}  // namespace gradplot

/*
 * Windows for choosing members, checking names, picking a regression model, defining a group by
 * rule and managing groups. Each is a view over a model or a list of names passed in: a user
 * action goes to the model, then the widgets are filled again from it, so the model holds the
 * truth. Where a list's order may differ from the caller's, its items carry the caller's index in
 * Qt::UserRole. Button states follow the list selection and are recomputed after each refill. The
 * member and rule windows work on a choice object, while the groups manager acts on its model at
 * once.
 */
#include "forms/SelectionForms.h"

#include <algorithm>

#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "forms/FormParts.h"
#include "forms/PromptForms.h"
#include "dialogs/PlainText.h"

namespace gradplot {
namespace {

using grapher::GroupsManager;

// Puts the entries in model order, so that a widget row equals an index into the model's vector.
// ObjectListForm::Move relies on this; sorting the widget would break it.
void Fill(QListWidget* list, const std::vector<grapher::ObjectEntry>& entries) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const auto& e : entries) texts << platform::displayRow(e.text);
  // Updates are off between clearing and refilling, so the empty state is not painted.
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(texts);
  list->setUpdatesEnabled(true);
}

}  // namespace

// The form edits the choice object as entries are moved. It writes nothing to the list, which
// serves here for its title, prompt and headings; the caller takes the members from the choice
// after OK.
ObjectListForm::ObjectListForm(grapher::ObjectListChoice& model, const grapher::ObjectsList& list, QWidget* parent)
    : QDialog(parent), model_(model), pool_(new QListWidget(this)), selection_(new QListWidget(this)),
      select_(new QPushButton(tr("Select >>"), this)), deselect_(new QPushButton(tr("<< Deselect"), this)) {
  setWindowTitle(platform::displayText(list.GetTitle()));
  auto* layout = new QGridLayout(this);
  layout->addWidget(platform::plainLabel(platform::displayText(list.GetPrompt()), this), 0, 0, 1, 3);
  auto* poolHeading = platform::plainLabel(platform::displayText(list.GetNotSelectedHeading()), this);
  auto* selectionHeading = platform::plainLabel(platform::displayText(list.GetSelectedHeading()), this);
  const QString poolTip = tr("Lists pool of objects that can be selected (moved to the right-hand list)");
  const QString selectionTip = tr("List of selected objects. You can also move them into pool label on left");
  poolHeading->setToolTip(poolTip);
  pool_->setToolTip(poolTip);
  selectionHeading->setToolTip(selectionTip);
  selection_->setToolTip(selectionTip);
  select_->setToolTip(tr("After you selected objects from pool on the left, click this to move them"));
  deselect_->setToolTip(tr("If you selected objects in the right-hand list, click this to move them"));
  for (QListWidget* l : {pool_, selection_}) {
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets Qt take one row's size for all instead of measuring each, which matters for long lists;
    // the rows must then really be equal in height.
    l->setUniformItemSizes(true);
  }
  layout->addWidget(poolHeading, 1, 0);
  layout->addWidget(selectionHeading, 1, 2);
  layout->addWidget(pool_, 2, 0, 3, 1);
  layout->addWidget(selection_, 2, 2, 3, 1);
  layout->addWidget(select_, 2, 1);
  layout->addWidget(deselect_, 3, 1);
  layout->addWidget(OkCancel(this, tr("Closes this box, applying selection as specified by contents of the two lists"),
                             tr("Cancel changes made in this dialog box")),
                    5, 0, 1, 3);
  // The lists take the box's height; the prompt and the headings keep theirs.
  layout->setRowStretch(4, 1);
  // The flag gives the direction: true selects from the pool, false returns entries to it.
  connect(select_, &QPushButton::clicked, this, [this] { Move(pool_, selection_, true); });
  connect(deselect_, &QPushButton::clicked, this, [this] { Move(selection_, pool_, false); });
  connect(pool_, &QListWidget::itemSelectionChanged, this, &ObjectListForm::UpdateButtons);
  connect(selection_, &QListWidget::itemSelectionChanged, this, &ObjectListForm::UpdateButtons);
  Fill(pool_, model_.Pool());
  Fill(selection_, model_.Selection());
  UpdateButtons();
  resize(560, 420);
}

// The selected rows are copied first, since refilling clears the selection. They go to the model
// unchanged because rows and model indices agree.
void ObjectListForm::Move(QListWidget* from, QListWidget*, bool selecting) {
  const std::vector<int> rows = SelectedRows(from);
  if (rows.empty()) return;
  if (selecting)
    model_.Select(rows);
  else
    model_.Deselect(rows);
  // Both lists are refilled, as a move changes both. They come back without a selection, so
  // UpdateButtons turns both buttons off.
  Fill(pool_, model_.Pool());
  Fill(selection_, model_.Selection());
  UpdateButtons();
}

void ObjectListForm::UpdateButtons() {
  // Asked at every change of a selection: hasSelection does not list the selected entries.
  select_->setEnabled(pool_->selectionModel()->hasSelection());
  deselect_->setEnabled(selection_->selectionModel()->hasSelection());
}

// Each name starts checked, so pressing OK at once returns true for the whole list.
CheckListForm::CheckListForm(const std::string& title, const std::string& prompt,
                             const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent), list_(new CheckListWidget(this)) {
  setWindowTitle(platform::displayText(title));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(prompt.empty() ? tr("Select one or more items from the list:")
                                              : platform::displayText(prompt),
                               this));
  // Highlighting rows has no effect on the result; Flags reads the check boxes alone.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setToolTip(tr("List of variables: check those you want to be used"));
  for (const std::string& name : names) list_->AddItem(platform::displayText(name), true);
  layout->addWidget(list_);
  layout->addWidget(OkCancel(this, tr("Close this box and execute the command using the selection made in the list"),
                             tr("Cancel this command")));
  resize(340, 380);
}

// One flag per row in the order the names were given; an empty list gives an empty vector.
std::vector<bool> CheckListForm::Flags() const {
  std::vector<bool> flags;
  for (int row = 0; row < list_->count(); ++row) flags.push_back(list_->IsChecked(row));
  return flags;
}

// The list is shown sorted by text, so a row number says nothing about the caller's index. Each
// item therefore carries that index. For the descriptions Linear and GAM, GAM comes first but
// holds 1, and choosing it returns 1.
ModelSelectForm::ModelSelectForm(const std::vector<std::string>& descriptions, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  setWindowTitle(tr("Select Model"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("This graph contains several regression models"), this));
  layout->addWidget(new QLabel(tr("Select the one you want to work with:"), this));
  list_->setToolTip(tr("Regression models plotted within the current XY plot - select one of them"));
  for (std::size_t i = 0; i < descriptions.size(); ++i) {
    auto* item = new QListWidgetItem(platform::displayText(descriptions[i]));
    item->setData(Qt::UserRole, static_cast<int>(i));
    list_->addItem(item);
  }
  list_->sortItems();
  layout->addWidget(list_);
  layout->addWidget(OkCancel(this, tr("Continue with creation of residual plot using the model selected in list"),
                             tr("Cancel creation of the residual plot")));
  resize(380, 300);
}

// Returns the index stored in the item, or -1 when nothing is selected. The box can be accepted
// without a selection, so callers must handle -1 after OK as well.
int ModelSelectForm::Chosen() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : selected.front()->data(Qt::UserRole).toInt();
}

// Builds the window from the choice object, connects the inputs and ends with ShowRule, which
// fills the fields that depend on the current rule.
ModifyGroupForm::ModifyGroupForm(grapher::GroupRuleChoice& model, grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages), range_(platform::plainLabel(QString(), this)), from_(new QLineEdit(this)),
      to_(new QLineEdit(this)), kind_(platform::plainLabel(QString(), this)), variables_(new QComboBox(this)), count_(platform::plainLabel(QString(), this)),
      passing_(new QComboBox(this)) {
  setWindowTitle(tr("Modify Group"));
  auto* layout = new QGridLayout(this);
  auto* name = platform::plainLabel(platform::displayText(model_.GetName()), this);
  name->setToolTip(tr("Name of the group being created or modified"));
  layout->addWidget(name, 0, 0, 1, 2);

  auto* rulesBox = new QGroupBox(tr("Members have"), this);
  auto* rulesLayout = new QGridLayout(rulesBox);
  auto* group = new QButtonGroup(this);
  for (int rule = grapher::GroupRuleChoice::kFirstRule; rule <= grapher::GroupRuleChoice::kLastRule; ++rule) {
    auto* button = new QRadioButton(platform::displayText(grapher::GroupRuleChoice::RuleText(rule)), rulesBox);
    // A rule that does not apply is shown but disabled, so the places of the others stay the same
    // from group to group.
    button->setEnabled(model_.IsApplicable(rule));
    group->addButton(button, rule);
    // The buttons fill columns of twelve from top to bottom: index 11 lands in row 11 of column 0,
    // index 12 in row 0 of column 1, index 14 in row 2 of column 1.
    const int index = rule - grapher::GroupRuleChoice::kFirstRule;
    rulesLayout->addWidget(button, index % 12, index / 12);
    rules_.push_back(button);
  }
  layout->addWidget(rulesBox, 1, 0, 1, 2);

  auto* rangeBox = new QGroupBox(tr("Range"), this);
  auto* rangeLayout = new QGridLayout(rangeBox);
  range_->setToolTip(tr("this field shows the total range of values of the currently selected criterion"));
  from_->setToolTip(tr("specify here the lower limit of inclusion interval"));
  to_->setToolTip(tr("specify here the upper limit of inclusion interval"));
  rangeLayout->addWidget(range_, 0, 0, 1, 4);
  rangeLayout->addWidget(new QLabel(tr("FROM"), rangeBox), 1, 0);
  rangeLayout->addWidget(from_, 1, 1);
  rangeLayout->addWidget(new QLabel(tr("TO"), rangeBox), 1, 2);
  rangeLayout->addWidget(to_, 1, 3);
  layout->addWidget(rangeBox, 2, 0);

  auto* variableBox = new QGroupBox(tr("Using this"), this);
  auto* variableLayout = new QVBoxLayout(variableBox);
  const QString variableTip = tr("select variable, if the rule concerns values of selected species or variable");
  kind_->setToolTip(variableTip);
  variables_->setToolTip(variableTip);
  variableLayout->addWidget(kind_);
  variableLayout->addWidget(variables_);
  variableBox->setEnabled(model_.OffersVariables());
  layout->addWidget(variableBox, 2, 1);

  auto* passLine = new QHBoxLayout;
  const QString passTip = tr("Estimates number of samples or species which will become group members");
  count_->setToolTip(passTip);
  auto* word = platform::plainLabel(platform::displayText(model_.GetItemWord()), this);
  word->setToolTip(passTip);
  passLine->addWidget(count_);
  passLine->addWidget(word);
  passLine->addWidget(new QLabel(tr("pass the rule:"), this));
  passing_->setToolTip(tr("Shows the list of items that will become group members given current choices"));
  passLine->addWidget(passing_, 1);
  layout->addLayout(passLine, 3, 0, 1, 2);
  layout->addWidget(OkCancel(this, tr("Click to define group of samples or species based on the specified rule"),
                             tr("Cancel group creation (or modification)")),
                    4, 0, 1, 2);

  // idClicked comes from the user's clicks and not from setChecked, so marking the current rule
  // below does not select it again. A new rule can change the variables, range and limits, hence
  // the full ShowRule.
  connect(group, &QButtonGroup::idClicked, this, [this](int rule) {
    model_.SelectRule(rule);
    ShowRule();
  });
  // activated is sent for a user's choice and not for setCurrentIndex, so ShowRule can refill the
  // box without coming back here. The item data is the variable's id, which need not equal its
  // row.
  connect(variables_, &QComboBox::activated, this, [this](int index) {
    model_.SelectVariable(variables_->itemData(index).toInt());
    ShowRule();
  });
  for (QLineEdit* edit : {from_, to_})
    connect(edit, &QLineEdit::textChanged, this, [this] {
      // setText also sends textChanged, so ShowRule raises showing_ while it writes. Otherwise,
      // going from 0 and 9 to 1 and 5, writing the 1 would send the mixed interval 1 to 9 to the
      // model before TO is updated.
      if (showing_) return;
      model_.SetInterval(platform::bytesOf(from_->text()), platform::bytesOf(to_->text()));
      ShowPassing();
    });
  // Without a button for the stored rule, none is marked.
  if (QRadioButton* current = RuleButton(model_.GetRule())) current->setChecked(true);
  ShowRule();
}

// Copies the model's state for the current rule into the widgets. It writes to the limits while
// their handler is muted, so it has to call ShowPassing itself at the end.
void ModifyGroupForm::ShowRule() {
  showing_ = true;
  kind_->setText(platform::displayText(model_.VariableKind()));
  variables_->clear();
  for (const auto& [name, id] : model_.Variables()) {
    variables_->addItem(platform::displayText(name), id);
    // The first entry becomes current when it is added to the empty box; the entry with the
    // model's variable then takes over.
    if (id == model_.GetVariable()) variables_->setCurrentIndex(variables_->count() - 1);
  }
  range_->setText(platform::displayText(model_.RangeText()));
  from_->setText(platform::displayText(model_.FromText()));
  to_->setText(platform::displayText(model_.ToText()));
  showing_ = false;
  ShowPassing();
}

// Asks the model again for the passing items and their count. It runs at each edit of a limit, so
// a slow Passing would be felt while typing. The list is for viewing: no handler is attached to
// it.
void ModifyGroupForm::ShowPassing() {
  passing_->clear();
  for (const auto& [label, item] : model_.Passing()) passing_->addItem(platform::displayText(label), item);
  if (passing_->count() > 0) passing_->setCurrentIndex(0);
  count_->setText(platform::displayText(model_.PassCountText()));
}

// Store may refuse and give the reason. The window then stays open with the entries as typed, so
// closing with OK means the rule has been stored.
void ModifyGroupForm::accept() {
  std::string message;
  if (!model_.Store(message)) {
    messages_.Show(message, grapher::UserMessages::Icon::Exclamation, 0);
    return;
  }
  QDialog::accept();
}

// Creates the list and one button per operation, then selects the first group. The model and the
// clipboard are held by reference and must outlive the window.
GroupsManagerForm::GroupsManagerForm(GroupsManager& model, grapher::TextClipboard& clipboard, QWidget* parent)
    : QDialog(parent), model_(model), clipboard_(clipboard), list_(new QListWidget(this)), count_(new QLabel(this)) {
  setWindowTitle(platform::displayText(model_.Caption()));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(tr("Available Groups:"), this), 0, 0);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setToolTip(tr("Shows currently available groups"));
  layout->addWidget(list_, 1, 0, 4, 1);
  auto* countLine = new QHBoxLayout;
  countLine->addWidget(new QLabel(tr("Number of members: "), this));
  countLine->addWidget(count_, 1);
  layout->addLayout(countLine, 5, 0);

  struct Spec {
    GroupsManager::Operation operation;
    const char* text;
    const char* tip;
  };
  // Makes one titled column of buttons and enters each in buttons_ under its operation.
  // UpdateButtons goes through the operations from 0 to kPaste without a null check, so a new one
  // in that range needs a button here.
  auto box = [&](const QString& title, std::initializer_list<Spec> specs, int row) {
    auto* group = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(group);
    for (const Spec& s : specs) {
      auto* button = new QPushButton(tr(s.text), group);
      button->setToolTip(tr(s.tip));
      buttons_[s.operation] = button;
      column->addWidget(button);
      // The operation is copied into the handler, because s refers to the initializer list, which
      // is gone by the time a button is clicked.
      connect(button, &QPushButton::clicked, this, [this, operation = s.operation] { Run(operation); });
    }
    layout->addWidget(group, row, 1);
  };
  box(tr("Create ..."),
      {{GroupsManager::kBySelection, "By &Selection ...", "Select group members from a list of all existing items"},
       {GroupsManager::kByRule, "By &Rule ...",
        "Select group members based on their particular properties (range of values)"},
       {GroupsManager::kOverlap, "As &Overlap", "Create group from items present in both selected groups"},
       {GroupsManager::kUnion, "As &Union", "Create group from items present in at least one of the selected two groups"},
       {GroupsManager::kComplement, "As &Complement", "Create group from items absent in the currently selected group"}},
      1);
  box(tr("Modify ..."),
      {{GroupsManager::kModifyByRule, "&By Rule ...", "Modify rule for the selected group or apply a new rule"},
       {GroupsManager::kModifyManually, "&Manually ...", "Manually change membership of items in the selected group"}},
      2);
  box(tr("Other Operations "),
      {{GroupsManager::kDelete, "&Delete group(s)", "Delete the highlighted group from this project"},
       {GroupsManager::kRename, "R&ename ...", "Change name of the selected group"},
       {GroupsManager::kCopy, "Copy", "Export definition of selected group onto Clipboard"},
       {GroupsManager::kPaste, "&Paste", "Import group definition from Clipboard"}},
      3);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->button(QDialogButtonBox::Close)->setToolTip(tr("Close the Groups Manager"));
  // Qt reports a Close button as rejected. It is tied to accept because there is nothing to
  // cancel: the operations have already taken effect.
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);
  layout->addWidget(close, 5, 1);
  connect(list_, &QListWidget::itemSelectionChanged, this, &GroupsManagerForm::UpdateButtons);
  // Has to come last: it ends in UpdateButtons, which needs the buttons made above.
  Refill(0);
}

// Translates the selected rows into the model's positions, which the operations expect. The two
// can differ, so rows must not be passed to the model directly.
std::vector<int> GroupsManagerForm::Selected() const {
  std::vector<int> positions;
  for (int row : SelectedRows(list_)) positions.push_back(list_->item(row)->data(Qt::UserRole).toInt());
  return positions;
}

// Rebuilds the list and selects the given row. A row outside the list, such as -1 or row 0 of an
// empty list, selects nothing.
void GroupsManagerForm::Refill(int selectRow) {
  list_->clear();
  for (const auto& [name, position] : model_.Entries()) {
    auto* item = new QListWidgetItem(platform::displayText(name));
    item->setData(Qt::UserRole, position);
    list_->addItem(item);
  }
  if (selectRow >= 0 && selectRow < list_->count()) list_->item(selectRow)->setSelected(true);
  // Called directly because a refill that selects nothing need not send a selection change, and
  // the buttons would keep their old state.
  UpdateButtons();
}

// Finds a group by its model position and makes it the sole selection. The old selection is
// cleared first, since setSelected adds to it in this mode.
void GroupsManagerForm::SelectPosition(int position) {
  list_->clearSelection();
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->data(Qt::UserRole).toInt() == position) {
      list_->item(row)->setSelected(true);
      // Moves the current item along, so the keyboard continues from the new group; NoUpdate keeps
      // this from altering the selection.
      list_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    }
  UpdateButtons();
}

// Carries out one button's operation on the selected groups. The branches that call front() need
// at least one selected group, as front() on an empty vector is undefined; they rely on IsEnabled
// to keep their buttons off otherwise.
void GroupsManagerForm::Run(GroupsManager::Operation operation) {
  const std::vector<int> selected = Selected();
  switch (operation) {
    case GroupsManager::kModifyByRule: model_.ModifyByRule(selected.front()); break;
    case GroupsManager::kModifyManually: model_.ModifyManually(selected.front()); break;
    case GroupsManager::kRename: {
      // Both numbers are needed: the model renames by position, while Refill selects by row.
      const int row = SelectedRows(list_).front();
      if (model_.Rename(selected.front())) Refill(row);
      break;
    }
    case GroupsManager::kDelete:
      // The old rows no longer fit after a deletion, so the selection returns to the first group,
      // if one is left.
      if (model_.Delete(selected)) Refill(0);
      break;
    case GroupsManager::kCopy: model_.Copy(selected.front(), clipboard_); break;
    case GroupsManager::kPaste: {
      const int added = model_.Paste(clipboard_);
      // A negative result means no group was added, and the list and its selection stay as they
      // are. Otherwise the result is the new group's position, whose row is known only after the
      // refill; hence Refill(-1) followed by SelectPosition.
      if (added >= 0) {
        Refill(-1);
        SelectPosition(added);
      }
      break;
    }
    // The five operations of the Create box end here. They share one model call, which receives
    // the operation and the selected positions.
    default: {
      const int added = model_.Create(operation, selected);
      if (added >= 0) {
        Refill(-1);
        SelectPosition(added);
      }
    }
  }
  // Needed after the two Modify operations, which do not refill the list: the number of members
  // may have changed while the selection did not.
  UpdateButtons();
}

// Enables each button by the number of selected groups and shows the member count for that
// selection.
void GroupsManagerForm::UpdateButtons() {
  const std::vector<int> selected = Selected();
  // Assumes the operations are numbered without gaps from 0, with kPaste last; one numbered after
  // it would never be updated.
  for (int op = 0; op <= GroupsManager::kPaste; ++op)
    buttons_[op]->setEnabled(GroupsManager::IsEnabled(static_cast<GroupsManager::Operation>(op),
                                                       static_cast<int>(selected.size())));
  count_->setText(platform::displayText(model_.MemberCountText(selected)));
}

}  // namespace gradplot

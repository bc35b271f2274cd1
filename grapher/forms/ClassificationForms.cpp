/*
 * Provides the dialogs that list classifications and create them from data values, from a group or
 * by assigning items to classes by hand. The larger forms send user actions to a model object and
 * then redraw from it, so the model and not the widgets holds the current state. Edits that can be
 * cancelled are kept apart until accept: class limits in a member of the form, class members in
 * the two lists, and the manual classification in its own model until Apply. Small questions come
 * in pairs, a Make function that builds the dialog and an Ask function that runs it and reads the
 * answer.
 */
#include "forms/ClassificationForms.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "dialogs/FieldValidation.h"
#include "forms/DialogTopic.h"
#include "forms/FormParts.h"
#include "dialogs/PlainText.h"

namespace gradplot {
namespace {

constexpr auto kWarnIcon = grapher::UserMessages::Icon::Exclamation;

QString Text(const std::string& bytes) { return platform::displayText(bytes); }

}  // namespace

// The clipboard is captured by reference in the button handlers, so it must outlive the form, as
// must the model. Creation, editing and deletion all happen in the model; the form only refills
// itself when an action reports a change.
ClassificationsForm::ClassificationsForm(grapher::ClassificationsManager& model, grapher::TextClipboard& clipboard,
                                         QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)),
      used_(new QCheckBox(tr("&Use this classification in diagrams"), this)) {
  setWindowTitle(Text(model_.Caption()));
  auto* layout = new QGridLayout(this);
  list_->setToolTip(tr("Lists defined classifications of sample, species, or env (suppl.) variables"));
  used_->setToolTip(tr("If checked, the classification is reflected in created ordination diagrams"));
  layout->addWidget(list_, 0, 0, 6, 1);
  layout->addWidget(used_, 6, 0);
  auto* column = new QVBoxLayout;
  fromData_ = Button(this, tr("New from &data ..."), tr("Create new classification using one or several variables from source data"));
  fromGroup_ = Button(this, tr("New from &group ..."), tr("Create binary classification from an already defined group"));
  QPushButton* select = Button(this, tr("New &select ..."), tr("Create new classification and classify the items by a direct selection"));
  QPushButton* edit = Button(this, tr("&Edit ..."), tr("Select to explore and change existing classification"));
  QPushButton* rename = Button(this, tr("&Rename ..."), tr("Change name of selected classification"));
  QPushButton* remove = Button(this, tr("De&lete"), tr("Remove the selected classification"));
  QPushButton* copy = Button(this, tr("&Copy"), tr("Copy active classification to Clipboard so you can paste it in other project"));
  QPushButton* paste = Button(this, tr("&Paste"), tr("Import a new classification from Clipboard, placed there from other project"));
  QPushButton* close = Button(this, tr("Close"), tr("Click the button to close this dialog box"));
  for (QPushButton* b : {fromData_, fromGroup_, select, edit, rename, remove, copy, paste, close}) column->addWidget(b);
  column->addStretch();
  layout->addLayout(column, 0, 1, 7, 1);
  // These buttons act on the selected classification, so Refill disables them together when the
  // model has no selection.
  needSelection_ = {edit, rename, remove, copy};
  // Set once here and not in Refill, so these two stay as they are while the dialog is open.
  fromData_->setEnabled(model_.CanCreateFromData());
  fromGroup_->setEnabled(model_.CanCreateFromGroup());

  // Wires a button to a model action that returns true when the display has to be rebuilt. The
  // action is copied into the connection, because the local lambda is gone by the time of the
  // click.
  auto run = [this](QPushButton* button, auto action) {
    connect(button, &QPushButton::clicked, this, [this, action] {
      if (action()) Refill();
    });
  };
  run(fromData_, [this] { return model_.OnNewFromData(); });
  run(fromGroup_, [this] { return model_.OnNewFromGroup(); });
  run(select, [this] { return model_.OnNewSelect(); });
  run(edit, [this] { return model_.OnEdit(); });
  run(rename, [this] { return model_.OnRename(); });
  run(remove, [this] { return model_.OnDelete(); });
  run(copy, [this, &clipboard] { return model_.OnCopy(clipboard); });
  run(paste, [this, &clipboard] { return model_.OnPaste(clipboard); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list has no current item, which is not a position to hand to the
    // model.
    if (row < 0) return;
    model_.Select(row);
    used_->setChecked(model_.IsUsed());
  });
  // Uses clicked, not toggled: clicked comes from the user, while the setChecked calls in this
  // form would also emit toggled and write the value straight back to the model.
  connect(used_, &QCheckBox::clicked, this, [this](bool checked) { model_.SetUsed(checked); });
  Refill();
  resize(460, 320);
}

// Rebuilds the list from the model and restores the model's selection. The list's signals are
// blocked meanwhile, since clearing and filling would otherwise report passing rows to Select and
// change the very selection that is to be restored. The row handler therefore does not run, and
// the check box has to be updated here by hand.
void ClassificationsForm::Refill() {
  const QSignalBlocker block(list_);
  list_->clear();
  for (const std::string& name : model_.Names()) list_->addItem(Text(name));
  if (model_.GetSelected() >= 0) list_->setCurrentRow(model_.GetSelected());
  used_->setEnabled(model_.HasSelection());
  used_->setChecked(model_.IsUsed());
  for (QPushButton* b : needSelection_) b->setEnabled(model_.HasSelection());
}

// Fills the tree from the model's nodes, one heading with its variables below it, then builds the
// figures and the strategy buttons. The first ShowChoice needs the labels, the strategy buttons
// and the create button, so it comes after them.
ClassifyFromDataForm::ClassifyFromDataForm(grapher::ClassifyFromDataDlg& model, grapher::CClassInfo& classes,
                                           grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), model_(model), classes_(classes), messages_(messages), tree_(new QTreeWidget(this)),
      caption_(platform::plainLabel(QString(), this)), distinct_(platform::plainLabel(QString(), this)),
      from_(platform::plainLabel(QString(), this)), to_(platform::plainLabel(QString(), this)),
      missing_(platform::plainLabel(QString(), this)) {
  setWindowTitle(tr("Classify From Data"));
  auto* layout = new QGridLayout(this);
  tree_->setHeaderHidden(true);
  tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree_->setToolTip(tr("Lists variables in source data. Select one (or more, if dummy) var."));
  for (std::size_t n = 0; n < model_.Nodes().size(); ++n) {
    const auto& node = model_.Nodes()[n];
    auto* top = new QTreeWidgetItem(tree_, QStringList(Text(node.heading)));
    // Enabled without being selectable, so that a heading can be opened and closed but not chosen
    // as a variable.
    top->setFlags(Qt::ItemIsEnabled);
    for (std::size_t v = 0; v < node.variables.size(); ++v) {
      auto* leaf = new QTreeWidgetItem(top, QStringList(Text(node.variables[v].name)));
      // The two roles hold the node and the variable's place in it. TakeChoice reads them back as
      // the pair it hands to the model, for example (1, 2) for the third variable of the second
      // node.
      leaf->setData(0, Qt::UserRole, static_cast<int>(n));
      leaf->setData(0, Qt::UserRole + 1, static_cast<int>(v));
    }
  }
  tree_->expandAll();
  layout->addWidget(tree_, 0, 0, 2, 1);

  auto* properties = new QGroupBox(this);
  auto* form = new QFormLayout(properties);
  caption_->setToolTip(tr("Shows whether one or more variables were selected"));
  from_->setToolTip(tr("Shows minimum value for the selected variable"));
  to_->setToolTip(tr("Shows maximum value for the selected variable"));
  distinct_->setToolTip(tr("Shows number of distinct values this variable has (up to 64)"));
  missing_->setToolTip(tr("Number of samples with missing value of selected variable"));
  form->addRow(caption_);
  form->addRow(tr("Distinct values:"), distinct_);
  form->addRow(tr("From:"), from_);
  form->addRow(tr("To:"), to_);
  form->addRow(tr("Information missing for:"), missing_);
  layout->addWidget(properties, 0, 1);

  auto* strategyBox = new QGroupBox(tr("Strategy"), this);
  auto* column = new QVBoxLayout(strategyBox);
  auto* group = new QButtonGroup(this);
  // The order matters: a button's place here becomes its id, which is cast to the model's
  // Strategy. The entries must follow the enumeration, and there must be at least as many as the
  // model's own kStrategies, which bounds the loop below.
  const std::pair<const char*, const char*> kStrategies[] = {
      {"All distinct values", "Samples with identical values are in the same class (up to 63 classes)"},
      {"Intervals of same length", "Divide range of selected variable'values into intervals with same length"},
      {"Intervals with similar count", "Divide range of variable values into intervals with same number of samples"},
      {"Use selected thresholds", "Specify limits of intervals into which range of the variable is divided"},
      {"Combine dummy variables", "Reconstruct factor corresponding to set of selected dummy (0/1) variables"}};
  for (int s = 0; s < grapher::ClassifyFromDataDlg::kStrategies; ++s) {
    auto* button = new QRadioButton(tr(kStrategies[s].first), strategyBox);
    button->setToolTip(tr(kStrategies[s].second));
    group->addButton(button, s);
    column->addWidget(button);
    strategies_.push_back(button);
  }
  layout->addWidget(strategyBox, 1, 1);
  auto* buttons = OkCancel(this, tr("Create new classification using selected variable(s) and strategy"),
                           tr("Leave the dialog without creating new, data-based classification"), tr("Create"));
  create_ = buttons->button(QDialogButtonBox::Ok);
  layout->addWidget(buttons, 2, 0, 1, 2);
  // The signal idClicked follows user clicks only, so the setChecked calls in ShowChoice do not
  // come back here as new choices.
  connect(group, &QButtonGroup::idClicked, this, [this](int s) {
    model_.SetStrategy(static_cast<grapher::ClassifyFromDataDlg::Strategy>(s));
  });
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, &ClassifyFromDataForm::TakeChoice);
  ShowChoice();
  resize(560, 380);
}

// Passes the selected variables to the model, which may refuse the combination with a message.
// After a refusal the tree is cleared, and the figures and buttons are redrawn from the model in
// either case.
void ClassifyFromDataForm::TakeChoice() {
  std::vector<std::pair<int, int>> chosen;
  for (QTreeWidgetItem* item : tree_->selectedItems())
    if (item->parent()) chosen.emplace_back(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toInt());
  std::string message;
  if (!model_.Choose(chosen, message)) {
    messages_.Show(message, kWarnIcon, 516);
    // Clearing would emit itemSelectionChanged and run this method again from inside itself, with
    // an empty choice.
    const QSignalBlocker block(tree_);
    tree_->clearSelection();
  }
  ShowChoice();
}

// Shows the model's state for the current choice: the figures, the strategies that can be applied
// and the one in force. Create is available only while the model holds a choice.
void ClassifyFromDataForm::ShowChoice() {
  caption_->setText(Text(model_.CaptionText()));
  distinct_->setText(Text(model_.DistinctText()));
  from_->setText(Text(model_.FromText()));
  to_->setText(Text(model_.ToText()));
  missing_->setText(Text(model_.MissingText()));
  for (int s = 0; s < grapher::ClassifyFromDataDlg::kStrategies; ++s) {
    strategies_[static_cast<std::size_t>(s)]->setEnabled(model_.IsEnabled(static_cast<grapher::ClassifyFromDataDlg::Strategy>(s)));
    strategies_[static_cast<std::size_t>(s)]->setChecked(model_.HasChoice() && s == model_.GetStrategy());
  }
  create_->setEnabled(model_.HasChoice());
}

// Hands the model two callbacks, so that it can ask for an interval count or have the limits
// confirmed in the middle of Create without knowing about widgets. With no chosen source, or when
// Create returns false, the dialog stays open and the user can choose again.
void ClassifyFromDataForm::accept() {
  const grapher::ClassSource* source = model_.ChosenSource();
  if (!source) return;
  auto ask = [this](int& intervals, int maximum, int) { return AskIntervalCount(this, messages_, intervals, maximum); };
  // The limits arrive by reference and ClassLimitsForm writes to them only when it is accepted, so
  // a cancelled confirmation leaves them as proposed and returns false.
  auto confirm = [this, source](std::vector<float>& limits) {
    ClassLimitsForm form(*source, limits, messages_, this);
    return form.exec() == QDialog::Accepted;
  };
  if (model_.Create(classes_, ask, confirm, messages_)) QDialog::accept();
}

// Builds the dialog without running it. The returned field is a child of the dialog, so its plain
// pointer is valid only as long as the dialog that is returned with it.
IntervalCountDialog MakeIntervalCountDialog(QWidget* parent, int intervals, int maximum) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(QObject::tr("Classes with specified number of intervals"));
  SetDialogTopic(*dialog, 193);
  auto* layout = new QFormLayout(dialog.get());
  auto* count = new QLineEdit(QString::number(intervals), dialog.get());
  count->setToolTip(QObject::tr("Requested number of intervals"));
  auto* most = new QLabel(QString::number(maximum), dialog.get());
  most->setToolTip(QObject::tr("Number of distinct values in variable: therefore a maximum number of intervals"));
  layout->addRow(QObject::tr("Number of intervals:"), count);
  layout->addRow(QObject::tr("Maximum number of classes:"), most);
  layout->addRow(OkCancel(dialog.get(), QObject::tr("Continue creation of a new classification, using specified number of intervals"),
                          QObject::tr("Cancel creation of the new classification")));
  return {std::move(dialog), count};
}

// Asks until the number is accepted or the dialog is cancelled. The same dialog is run again after
// a refusal, so the typed text is still there to be corrected. On cancel the result is false and
// intervals keeps its value.
bool AskIntervalCount(QWidget* parent, grapher::UserMessages& messages, int& intervals, int maximum) {
  const IntervalCountDialog built = MakeIntervalCountDialog(parent, intervals, maximum);
  // The upper bound is raised to 2 when needed, so the range is never reversed: a maximum of 1
  // gives 2 to 2, a maximum of 9 gives 2 to 9.
  const platform::NumberField field{"Number of intervals", 2, static_cast<double>(std::max(2, maximum)), true};
  while (built.dialog->exec() == QDialog::Accepted) {
    double value = 0;
    const auto refused = platform::numberField(field, built.count->text().toStdString(), value);
    if (!refused) {
      intervals = static_cast<int>(value);
      return true;
    }
    messages.Show(*refused, kWarnIcon, 0);
  }
  return false;
}

// Shows the figures of the source's values and lets the user edit the class boundaries. The source
// and the caller's limits must outlive the form; accepted_ starts as a copy of those limits and
// takes the edits until OK.
ClassLimitsForm::ClassLimitsForm(const grapher::ClassSource& source, std::vector<float>& limits,
                                 grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), source_(source), limits_(limits), messages_(messages),
      summary_(grapher::SummarizeValues(source.values)), accepted_(limits), edit_(new QLineEdit(this)),
      classes_(new QListWidget(this)) {
  setWindowTitle(tr("Confirm Class Boundaries"));
  auto* layout = new QGridLayout(this);
  auto* figures = new QFormLayout;
  figures->addRow(tr("Variable:"), new QLabel(Text(source.name), this));
  figures->addRow(tr("Length:"), new QLabel(Text(summary_.length), this));
  figures->addRow(tr("Distinct values:"), new QLabel(Text(summary_.distinct), this));
  figures->addRow(tr("Zero values:"), new QLabel(Text(summary_.zeros), this));
  figures->addRow(tr("Median:"), new QLabel(Text(summary_.median), this));
  figures->addRow(tr("From:"), new QLabel(Text(summary_.from), this));
  figures->addRow(tr("To:"), new QLabel(Text(summary_.to), this));
  figures->addRow(tr("Average:"), new QLabel(Text(summary_.average), this));
  layout->addLayout(figures, 0, 0);
  layout->addWidget(classes_, 0, 1);
  layout->addWidget(new QLabel(tr("Class boundaries:"), this), 1, 0, 1, 2);
  edit_->setText(Text(grapher::LimitsText(limits)));
  layout->addWidget(edit_, 2, 0, 1, 2);
  auto* buttons = OkCancel(this, tr("Accept the class boundaries"), tr("Cancel creation of the new classification"));
  // The action role gives a button that neither accepts nor rejects the dialog; it needs its own
  // connection.
  QPushButton* refresh = buttons->addButton(tr("&Refresh"), QDialogButtonBox::ActionRole);
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  layout->addWidget(buttons, 3, 0, 1, 2);
  // Fills the class list for the proposed limits, so a message about them can already appear while
  // the form is being built.
  Refresh();
  resize(520, 320);
}

// Parses the typed boundaries against the range of the values and lists the classes they give. An
// error shows its message, returns false and leaves the last accepted limits and the list
// unchanged. A warning shows its message too, but the limits are taken.
bool ClassLimitsForm::Refresh() {
  float low = 0, high = 0;
  // With no values there is no smallest or largest element to read, so the range stays 0 to 0.
  if (!source_.values.empty()) {
    const auto [min, max] = std::minmax_element(source_.values.begin(), source_.values.end());
    low = *min;
    high = *max;
  }
  const grapher::LimitsParse parse = grapher::ParseClassLimits(platform::bytesOf(edit_->text()), low, high);
  if (!parse.message.empty()) {
    messages_.Show(parse.message, kWarnIcon, parse.helpId);
    if (!parse.warningOnly) return false;
  }
  accepted_ = parse.limits;
  // Writes the parsed limits back, so the field shows what was understood and agrees with the
  // class list below.
  edit_->setText(Text(grapher::LimitsText(accepted_)));
  classes_->clear();
  for (const std::string& line : grapher::ClassListing(source_.values, accepted_, source_.name)) classes_->addItem(Text(line));
  return true;
}

// Parses the text again, so edits made without pressing Refresh count as well. The caller's limits
// are written only here, which is what lets Cancel leave them untouched.
void ClassLimitsForm::accept() {
  if (!Refresh()) return;
  limits_ = accepted_;
  QDialog::accept();
}

// One list dialog for two uses; the kind sets the help topic, the title and the tips, while the
// list works the same way. The first name is preselected, so a list that is not empty starts with
// a valid answer.
NameChoiceForm::NameChoiceForm(Kind kind, const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  SetDialogTopic(*this, kind == kGroup ? 197 : 202);
  if (kind == kGroup) {
    setWindowTitle(tr("Classification From Group"));
    list_->setToolTip(tr("Select one of the defined groups to create new classification"));
  } else {
    setWindowTitle(tr("Select classification for series collection definition"));
    list_->setToolTip(tr("Existing classifications which may be used to define a new series collection"));
  }
  for (const std::string& name : names) list_->addItem(Text(name));
  if (list_->count() > 0) list_->setCurrentRow(0);
  layout->addWidget(list_);
  layout->addWidget(kind == kGroup
                        ? OkCancel(this, tr("Click OK to create classification based on selected group"),
                                   tr("Click to cancel class definition"))
                        : OkCancel(this, tr("Use classification selected in the list to define a series collection"),
                                   tr("Cancel creation of a new series collection based on a classification")));
  resize(400, 300);
}

// Reads the selection and not the current row, because a row can stay current after it has been
// deselected. The result is a position in the names given to the constructor, or -1 when nothing
// is selected.
int NameChoiceForm::Chosen() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

// Edits a classification by hand in a working model, with classes as top items of the tree and
// their members below. Each action changes the model and then calls Refill; classes_ is reached
// only through Apply in accept.
ManualClassifyForm::ManualClassifyForm(grapher::ManualClassification& model, grapher::CClassInfo& classes,
                                       const std::vector<int>& numbers, const std::vector<std::string>& labels,
                                       grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), model_(model), classes_(classes), numbers_(numbers), labels_(labels), messages_(messages),
      tree_(new QTreeWidget(this)), unclassified_(new QLabel(this)) {
  setWindowTitle(tr("Manual Classification"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(tr("Defined classes:"), this), 0, 0);
  tree_->setHeaderHidden(true);
  tree_->setToolTip(tr("Lists currently defined classes and their members (unless dataset is large)"));
  layout->addWidget(tree_, 1, 0, 7, 1);
  auto* countLine = new QHBoxLayout;
  countLine->addWidget(new QLabel(tr("Not classified items:"), this));
  unclassified_->setToolTip(tr("Shows number of items which still need to be assigned to a class"));
  countLine->addWidget(unclassified_, 1);
  layout->addLayout(countLine, 8, 0);
  add_ = Button(this, tr("Add class ..."), tr("Adds new class to this classification"));
  delete_ = Button(this, tr("Delete class"), tr("Delete class selected in the list on left side"));
  QPushButton* rename = Button(this, tr("Rename class ..."), tr("Change name of the class selected in the list on left side"));
  QPushButton* reset = Button(this, tr("Reset all"), tr("Remove all classes (re-initialize the classification)"));
  QPushButton* members = Button(this, tr("Class members ..."), tr("Add and/or remove members of the class select in the list"));
  QPushButton* merge = Button(this, tr("Merge classes ..."), tr("Enable merging of selected classes"));
  int row = 1;
  // The six buttons fill rows 1 to 6, beside a tree that spans rows 1 to 7. This leaves row 7 free
  // to take the extra height.
  for (QPushButton* b : {add_, delete_, rename, reset, members, merge}) layout->addWidget(b, row++, 1);
  layout->addWidget(OkCancel(this, tr("Click to close this dialog. You cannot do so unless all items are classified"),
                             tr("Cancel definition of new classification or change of existing one")),
                    9, 0, 1, 2);
  // The tree takes the box's height below the buttons; the texts keep theirs.
  layout->setRowStretch(7, 1);
  connect(add_, &QPushButton::clicked, this, &ManualClassifyForm::OnAdd);
  connect(delete_, &QPushButton::clicked, this, &ManualClassifyForm::OnDelete);
  connect(rename, &QPushButton::clicked, this, &ManualClassifyForm::OnRename);
  connect(reset, &QPushButton::clicked, this, [this] {
    model_.Reset();
    Refill(0);
  });
  connect(members, &QPushButton::clicked, this, [this] { OnMembers(SelectedClass()); });
  connect(merge, &QPushButton::clicked, this, &ManualClassifyForm::OnMerge);
  Refill(0);
  resize(480, 400);
}

// Gives the class of the current item, where a member counts as its class: a member under the
// third class gives 2. An item that is current but not selected gives -1, so an action does not
// fall on a class that is not highlighted.
int ManualClassifyForm::SelectedClass() const {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item || !item->isSelected()) return -1;
  if (item->parent()) item = item->parent();
  return tree_->indexOfTopLevelItem(item);
}

// Rebuilds the tree in the model's class order, so a top item's position is its class index, which
// SelectedClass relies on. A selectClass outside the tree, such as -1 or 0 with no classes, leaves
// nothing selected by this method.
void ManualClassifyForm::Refill(int selectClass) {
  tree_->clear();
  for (int k = 0; k < model_.GetClassCount(); ++k) {
    auto* top = new QTreeWidgetItem(tree_, QStringList(Text(model_.GetNames()[static_cast<std::size_t>(k)])));
    // For a model that does not list members, the tree shows the class names alone.
    if (model_.ListsMembers())
      for (int item : model_.MembersOf(k))
        new QTreeWidgetItem(top, QStringList(Text(labels_[static_cast<std::size_t>(item)])));
  }
  if (selectClass >= 0 && selectClass < tree_->topLevelItemCount()) {
    tree_->setCurrentItem(tree_->topLevelItem(selectClass));
    tree_->topLevelItem(selectClass)->setSelected(true);
  }
  unclassified_->setText(QString::number(model_.UnclassifiedCount()));
  add_->setEnabled(model_.CanAdd());
  delete_->setEnabled(model_.CanDelete());
}

void ManualClassifyForm::OnAdd() {
  std::string name = model_.ProposedName();
  bool continueWithMembers = true;
  // The name is offered to the model only if the dialog was accepted; a cancelled dialog or a
  // refused name ends here without a redraw.
  if (!AskClassName(this, name, continueWithMembers, false) || !model_.AddClass(name)) return;
  // Counts on AddClass putting the new class last: if three classes become four, index 3 is
  // selected and its members are edited next.
  Refill(model_.GetClassCount() - 1);
  if (continueWithMembers) OnMembers(model_.GetClassCount() - 1);
}

void ManualClassifyForm::OnDelete() {
  const int k = SelectedClass();
  if (k < 0) {
    messages_.Show("No class is selected for deletion!", kWarnIcon, 637);
    return;
  }
  if (!messages_.AskYesNo("Delete class \"" + model_.GetNames()[static_cast<std::size_t>(k)] + "\" ?", 638)) return;
  // DeleteClass gives back the index to select afterwards, since the old one may no longer exist.
  Refill(model_.DeleteClass(k));
}

// Serves both the button and OnAdd. The members form writes to the model itself when accepted, so
// only the tree and the count are renewed here; after a cancel nothing has changed.
void ManualClassifyForm::OnMembers(int classIndex) {
  if (classIndex < 0) {
    messages_.Show("Select first the class for which\r\nyou want to specify members!", kWarnIcon, 639);
    return;
  }
  ClassMembersForm form(model_, classIndex, numbers_, labels_, this);
  if (form.exec() == QDialog::Accepted) Refill(0);
}

void ManualClassifyForm::OnRename() {
  const int k = SelectedClass();
  if (k < 0) {
    messages_.Show("Select first the class you want to rename!", kWarnIcon, 640);
    return;
  }
  std::string name = model_.GetNames()[static_cast<std::size_t>(k)];
  // AskClassName needs a variable here, but does not set it when renaming.
  bool unused = false;
  if (!AskClassName(this, name, unused, true)) return;
  model_.RenameClass(k, name);
  Refill(k);
}

// Cancelling gives an empty choice, which goes to Merge like any other; the tree is rebuilt only
// when Merge reports success. No class is selected afterwards, as the indices may have shifted.
void ManualClassifyForm::OnMerge() {
  const std::vector<int> chosen = AskClassesToMerge(this, model_.GetNames());
  if (model_.Merge(chosen)) Refill(-1);
}

// Apply carries the working model over to classes_. If it refuses, its message is shown and the
// dialog stays open with the edits intact.
void ManualClassifyForm::accept() {
  std::string message;
  if (!model_.Apply(classes_, message)) {
    messages_.Show(message, kWarnIcon, 636);
    return;
  }
  QDialog::accept();
}

// Offers unclassified items on the left and this class's members on the right. Moving items
// changes only the two lists; the model is written in accept, so Cancel needs no undoing.
ClassMembersForm::ClassMembersForm(grapher::ManualClassification& model, int classIndex,
                                   const std::vector<int>& numbers, const std::vector<std::string>& labels,
                                   QWidget* parent)
    : QDialog(parent), model_(model), class_(classIndex), left_(new QListWidget(this)), right_(new QListWidget(this)),
      select_(new QPushButton(tr("Select >>"), this)), deselect_(new QPushButton(tr("<< Deselect"), this)) {
  setWindowTitle(tr("Class Members"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(platform::plainLabel(Text(grapher::ClassMembersCaption(model_.GetNames()[static_cast<std::size_t>(classIndex)])), this),
                    0, 0, 1, 3);
  left_->setToolTip(tr("Lists the not-yet-classified items available for inclusion into this class"));
  right_->setToolTip(tr("Lists current class members"));
  select_->setToolTip(tr("Click the button to make items selected in left-hand list the class members"));
  deselect_->setToolTip(tr("Click the button to remove selected class members"));
  const int count = static_cast<int>(model_.GetItemCount());
  for (int i = 0; i < count; ++i) {
    const int c = model_.GetItemClasses()[static_cast<std::size_t>(i)];
    // Items of other classes appear in neither list, so this dialog cannot take a member away from
    // another class.
    if (c != grapher::CClassInfo::kUnclassified && c != classIndex) continue;
    // The labels and numbers may be shorter than the item count. A missing label becomes empty and
    // a missing number becomes the position counted from 1, so item 4 without a number shows 5.
    const std::string label = static_cast<std::size_t>(i) < labels.size() ? labels[static_cast<std::size_t>(i)] : "";
    const int number = static_cast<std::size_t>(i) < numbers.size() ? numbers[static_cast<std::size_t>(i)] : i + 1;
    auto* item = new QListWidgetItem(Text(grapher::LabelThenIndex(label, number, count)));
    // Keeps the item's index with the entry, because sorting and moving make its row useless for
    // finding the item again.
    item->setData(Qt::UserRole, i);
    (c == classIndex ? right_ : left_)->addItem(item);
  }
  for (QListWidget* l : {left_, right_}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(left_, 1, 0, 3, 1);
  layout->addWidget(right_, 1, 2, 3, 1);
  layout->addWidget(select_, 1, 1);
  layout->addWidget(deselect_, 2, 1);
  layout->addWidget(OkCancel(this, tr("Closes dialog and applies displayed class membership"),
                             tr("Click this button to abandon current changes to the class membership")),
                    4, 0, 1, 3);
  // The lists take the box's height; the caption keeps its own.
  layout->setRowStretch(3, 1);
  connect(select_, &QPushButton::clicked, this, [this] { Move(left_, right_); });
  connect(deselect_, &QPushButton::clicked, this, [this] { Move(right_, left_); });
  connect(left_, &QListWidget::itemSelectionChanged, this, &ClassMembersForm::UpdateButtons);
  connect(right_, &QListWidget::itemSelectionChanged, this, &ClassMembersForm::UpdateButtons);
  UpdateButtons();
  resize(520, 380);
}

// Takes the rows from the last to the first, so that a removal does not shift those still to come;
// this counts on SelectedRows giving ascending rows. With rows 1 and 3, taking 1 first would turn
// 3 into 2. An item taken from a list belongs to the caller until addItem gives it to the other
// list.
void ClassMembersForm::Move(QListWidget* from, QListWidget* to) {
  const std::vector<int> rows = SelectedRows(from);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) to->addItem(from->takeItem(*it));
  to->sortItems();
  UpdateButtons();
}

void ClassMembersForm::UpdateButtons() {
  select_->setEnabled(left_->selectionModel()->hasSelection());
  deselect_->setEnabled(right_->selectionModel()->hasSelection());
}

// Reads the stored item indices of the right-hand list, not its rows, and passes them as the full
// membership of the class. The order is that of the display.
void ClassMembersForm::accept() {
  std::vector<int> members;
  for (int row = 0; row < right_->count(); ++row) members.push_back(right_->item(row)->data(Qt::UserRole).toInt());
  model_.SetMembers(class_, members);
  QDialog::accept();
}

// Builds the name dialog for both adding and renaming, without running it. The returned widgets
// are children of the dialog and live only as long as it does.
ClassNameDialog MakeClassNameDialog(QWidget* parent, const std::string& name, bool rename) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(rename ? Text(grapher::RenameClassTitle(name)) : QObject::tr("Add New Class"));
  SetDialogTopic(*dialog, 164);
  auto* layout = new QVBoxLayout(dialog.get());
  auto* edit = new QLineEdit(Text(name), dialog.get());
  // The limit also applies to the text already in the field, so a longer existing name is cut to
  // 80 characters.
  edit->setMaxLength(80);
  edit->setToolTip(QObject::tr("Write here name for the new class"));
  edit->selectAll();
  auto* more = new QCheckBox(QObject::tr("Continue with Class Members dialog"), dialog.get());
  more->setChecked(true);
  more->setToolTip(QObject::tr("If checked, new dialog opens after clicking OK, to specify new class members"));
  // Renaming does not lead on to the members, so the check box is hidden and AskClassName does not
  // read it.
  more->setVisible(!rename);
  layout->addWidget(edit);
  layout->addWidget(more);
  layout->addWidget(OkCancel(dialog.get(), QObject::tr("Click this button to close this box and accept the new class name"),
                             QObject::tr("Click to close dialog, ignoring choices made in it")));
  edit->setFocus();
  return {std::move(dialog), edit, more};
}

// Changes its outputs only when the dialog is accepted, so after false the caller still has the
// name it passed in. When renaming, continueWithMembers is left alone.
bool AskClassName(QWidget* parent, std::string& name, bool& continueWithMembers, bool rename) {
  const ClassNameDialog built = MakeClassNameDialog(parent, name, rename);
  if (built.dialog->exec() != QDialog::Accepted) return false;
  name = platform::bytesOf(built.name->text());
  if (!rename) continueWithMembers = built.continueWithMembers->isChecked();
  return true;
}

MergeClassesDialog MakeMergeClassesDialog(QWidget* parent, const std::vector<std::string>& names) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(QObject::tr("Merge Classes"));
  SetDialogTopic(*dialog, 195);
  auto* layout = new QVBoxLayout(dialog.get());
  layout->addWidget(new QLabel(QObject::tr("Select classes to be merged:"), dialog.get()));
  auto* list = new QListWidget(dialog.get());
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setToolTip(QObject::tr("Lists available classes. Select those to be merged"));
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* item = new QListWidgetItem(Text(names[i]));
    // The list is sorted by name below, so a row is not a class index. For the names B and A, the
    // first row shows A but must still give index 1.
    item->setData(Qt::UserRole, static_cast<int>(i));
    list->addItem(item);
  }
  list->sortItems();
  layout->addWidget(list);
  auto* buttons = OkCancel(dialog.get(), QObject::tr("Merge the classes selected in the list into one"),
                           QObject::tr("Do not merge classes"));
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // Nothing is selected at the start, and OK becomes available only with two or more classes, as a
  // single one has nothing to merge with.
  ok->setEnabled(false);
  QObject::connect(list, &QListWidget::itemSelectionChanged, dialog.get(),
                   [list, ok] { ok->setEnabled(list->selectedItems().size() >= 2); });
  layout->addWidget(buttons);
  return {std::move(dialog), list};
}

// Returns class indices, not rows of the sorted list, or an empty vector after a cancel.
std::vector<int> AskClassesToMerge(QWidget* parent, const std::vector<std::string>& names) {
  const MergeClassesDialog built = MakeMergeClassesDialog(parent, names);
  if (built.dialog->exec() != QDialog::Accepted) return {};
  std::vector<int> chosen;
  for (QListWidgetItem* item : built.list->selectedItems()) chosen.push_back(item->data(Qt::UserRole).toInt());
  // The selected items can come in a different order from the classes; sorting gives the caller
  // ascending indices.
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

}  // namespace gradplot

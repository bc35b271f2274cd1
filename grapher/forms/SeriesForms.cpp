/*
 * Builds the series dialogs and connects their widgets to the models that hold the data. User
 * actions go to a model method, and the lists are then filled again from the model, so the widgets
 * mostly just mirror it. The exception is the item order in SeriesForm: dragging changes only the
 * list widget, and TakeItemOrder carries the new order to the model before steps that depend on
 * it. Refills block the list's signals so that rebuilding a list is not taken for a user's choice.
 * QtSeriesEnvironment opens these forms modally when asked through the SeriesEnvironment
 * interface.
 */
#include "dialogs/DisplayText.h"
#include "forms/SeriesForms.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/ClassificationForms.h"
#include "forms/Clipboard.h"
#include "forms/FormParts.h"
#include "forms/PromptForms.h"

namespace gradplot {
AddSeriesItemsForm::AddSeriesItemsForm(grapher::AddSeriesItemsDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)) {
  setWindowTitle(tr("Add Series Items"));
  auto* layout = new QVBoxLayout(this);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setToolTip(tr("Shows items that are available for addition to series"));
  // Labels are added in the model's order and the list is left unsorted, because accept reports
  // the choice to the model as row numbers.
  for (const std::string& label : model_.GetAvailableLabels()) list_->addItem(platform::displayText(label));
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* add = buttons->addButton(tr("&Add"), QDialogButtonBox::AcceptRole);
  add->setToolTip(tr("Click to add the items selected in the list to the current series"));
  buttons->addButton(QDialogButtonBox::Cancel)->setToolTip(tr("Cancel addition of new series items"));
  // QDialog::accept is virtual, so this connection ends up in the override below and not directly
  // in the base class.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(300, 360);
}

// The dialog closes only if the model takes the selected rows; when OnAdd returns false it stays
// open with the selection intact.
void AddSeriesItemsForm::accept() {
  if (model_.OnAdd(SelectedRows(list_))) QDialog::accept();
}

SeriesForm::SeriesForm(grapher::SeriesDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), series_(new QListWidget(this)), items_(new QListWidget(this)) {
  setWindowTitle(platform::displayText(model_.GetTitle()));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(tr("Series:"), this), 0, 0);
  layout->addWidget(new QLabel(tr("Items of the selected series:"), this), 0, 1);
  series_->setToolTip(tr("Lists individual series which are members of this collection"));
  items_->setToolTip(tr("Lists items and their order for series selected in the left-hand list"));
  // Lets the user reorder items by dragging within this list. The model hears nothing of a drag
  // until TakeItemOrder runs.
  items_->setDragDropMode(QAbstractItemView::InternalMove);
  items_->setDefaultDropAction(Qt::MoveAction);
  layout->addWidget(series_, 1, 0);
  layout->addWidget(items_, 1, 1);

  auto* seriesButtons = new QHBoxLayout;
  QPushButton* add = Button(this, tr("&Add"), tr("Add new series to this collection"));
  QPushButton* rename = Button(this, tr("&Rename"), tr("Change name of the currently highlighted series in the above list"));
  QPushButton* remove = Button(this, tr("&Delete"), tr("Delete currently highlighted series in the above list"));
  for (QPushButton* b : {add, rename, remove}) seriesButtons->addWidget(b);
  layout->addLayout(seriesButtons, 2, 0);
  auto* itemButtons = new QHBoxLayout;
  addItems_ = Button(this, tr("Add &..."), tr("Add new items to the currently selected series"));
  deleteItems_ = Button(this, tr("D&elete"), tr("Delete selected items from the above list"));
  itemButtons->addWidget(addItems_);
  itemButtons->addWidget(deleteItems_);
  layout->addLayout(itemButtons, 2, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to store series collection defined in this dialog box"));
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Click to abandon creation of /change to this series collection"));
  layout->addWidget(buttons, 3, 0, 1, 2);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(series_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no series is current, and a row equal to the model's selection needs no
    // switch.
    if (row < 0 || row == model_.GetSelected()) return;
    // The order must be stored while the model still has the old series selected. Going from
    // series 0 to series 2, the list still shows the items of 0 here; after SelectSeries(2) they
    // would be stored under the wrong series.
    TakeItemOrder();
    model_.SelectSeries(row);
    FillItems();
  });
  connect(add, &QPushButton::clicked, this, [this] {
    TakeItemOrder();
    model_.OnAddSeries();
    Refill();
  });
  connect(rename, &QPushButton::clicked, this, [this] {
    if (model_.OnRenameSeries()) Refill();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (model_.OnDeleteSeries()) Refill();
  });
  connect(addItems_, &QPushButton::clicked, this, [this] {
    TakeItemOrder();
    if (model_.OnAddItems()) FillItems();
  });
  connect(deleteItems_, &QPushButton::clicked, this, [this] {
    // The row sent below counts positions as displayed, so the model needs the displayed order
    // first. If items 4, 7, 9 were dragged into 9, 4, 7, row 0 means item 9, while the model would
    // still have 4 there.
    TakeItemOrder();
    // A list item can be current without being selected, for example after Ctrl+click clears its
    // highlight. In that case, or with no current item, -1 is passed.
    if (model_.OnDeleteItem(items_->currentItem() && items_->currentItem()->isSelected() ? items_->currentRow() : -1))
      FillItems();
  });
  // Both lists share one filter, which sees the Delete key before the list itself does.
  series_->installEventFilter(this);
  items_->installEventFilter(this);
  // Has to come after the item buttons are created, because FillItems enables or disables them.
  Refill();
  resize(520, 380);
}

// Rebuilds the order from the item numbers stored in the rows, top to bottom: with 4, 7, 9 shown
// and 9 dragged to the top, the model receives 9, 4, 7. Nothing is stored when no series is
// selected.
void SeriesForm::TakeItemOrder() {
  std::vector<int> order;
  for (int row = 0; row < items_->count(); ++row) order.push_back(items_->item(row)->data(Qt::UserRole).toInt());
  if (model_.GetSelected() >= 0) model_.SetShownItems(order);
}

// Shows the items of the model's selected series. Labels and item numbers are matched by position,
// so the model must return as many labels as numbers.
void SeriesForm::FillItems() {
  items_->clear();
  const std::vector<std::string> labels = model_.GetShownLabels();
  const std::vector<int>& shown = model_.GetShownItems();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto* item = new QListWidgetItem(platform::displayText(labels[i]), items_);
    // The number travels with the row when it is dragged, which lets TakeItemOrder identify items
    // without relying on their text.
    item->setData(Qt::UserRole, shown[i]);
  }
  addItems_->setEnabled(model_.CanEditItems());
  deleteItems_->setEnabled(model_.CanEditItems());
}

void SeriesForm::Refill() {
  // Keeps the currentRowChanged handler out of the rebuild; that is why FillItems is called
  // explicitly at the end.
  const QSignalBlocker blocker(series_);
  series_->clear();
  for (const std::string& name : model_.GetSeriesNames()) series_->addItem(platform::displayText(name));
  series_->setCurrentRow(model_.GetSelected());
  FillItems();
}

// Handles Delete for whichever list has the focus. The series list passes -1 as the item row and
// refills both lists, since the set of series may have changed; the item list needs only its own
// rows refreshed. Returning true stops the key from reaching the list.
bool SeriesForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    TakeItemOrder();
    const bool onSeries = watched == series_;
    model_.OnDeleteKey(onSeries, onSeries ? -1 : items_->currentRow());
    if (onSeries)
      Refill();
    else
      FillItems();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void SeriesForm::accept() {
  // Picks up a drag made since the last stored order, which OnOK would otherwise not see.
  TakeItemOrder();
  model_.OnOK();
  QDialog::accept();
}

SeriesCollectionsForm::SeriesCollectionsForm(grapher::SeriesCollectionsDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)) {
  setWindowTitle(platform::displayText(model_.GetTitle()));
  auto* layout = new QGridLayout(this);
  list_->setToolTip(tr("Lists currently available series collections"));
  layout->addWidget(list_, 0, 0, 8, 1);
  used_ = new QCheckBox(tr("This collection is used in the plots"), this);
  used_->setToolTip(tr("Check if currently selected series collection should be visualized in diagrams"));
  layout->addWidget(used_, 8, 0);
  struct Action {
    QString text;
    QString tip;
    // Every action has this same signature, so one table and one Run method can serve all the
    // buttons.
    bool (grapher::SeriesCollectionsDlg::*run)();
  };
  const Action actions[] = {
      {tr("&Create ..."), tr("Manually define a new series collection"), &grapher::SeriesCollectionsDlg::OnCreate},
      {tr("&From class ..."), tr("Create collection with series corresponding to classes of a classification"),
       &grapher::SeriesCollectionsDlg::OnFromClass},
      {tr("&Modify ..."), tr("Change definition of a series collection select in the above list"),
       &grapher::SeriesCollectionsDlg::OnModify},
      {tr("&Rename ..."), tr("Rename the currently selected series collection"), &grapher::SeriesCollectionsDlg::OnRename},
      {tr("&Delete"), tr("Delete the currently selected series collection"), &grapher::SeriesCollectionsDlg::OnDelete},
      {tr("C&opy"), tr("Export definition of series collection to Clipboard"), &grapher::SeriesCollectionsDlg::OnCopy},
      {tr("&Paste"), tr("Import new series collection from Clipboard"), &grapher::SeriesCollectionsDlg::OnPaste},
  };
  int row = 0;
  for (const Action& a : actions) {
    QPushButton* button = Button(this, a.text, a.tip);
    // Checked once, while the dialog is being built; later refills do not update this button.
    if (a.run == &grapher::SeriesCollectionsDlg::OnFromClass) button->setEnabled(model_.CanBuildFromClass());
    // These four act on an existing collection, so EnableForSelection switches them with the
    // selection. Create and Paste stay enabled even when the list is empty.
    if (a.run == &grapher::SeriesCollectionsDlg::OnModify || a.run == &grapher::SeriesCollectionsDlg::OnRename ||
        a.run == &grapher::SeriesCollectionsDlg::OnDelete || a.run == &grapher::SeriesCollectionsDlg::OnCopy)
      needSelection_.push_back(button);
    // The method pointer is copied into the lambda because the actions array is gone once the
    // constructor returns.
    connect(button, &QPushButton::clicked, this, [this, run = a.run] { Run(run); });
    layout->addWidget(button, row++, 1);
  }
  QPushButton* close = Button(this, tr("Close"), tr("Click to close this manager of Series Collections"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 8, 1);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
    model_.Select(r);
    EnableForSelection();
  });
  connect(used_, &QCheckBox::toggled, this, [this](bool on) { model_.SetUsed(on); });
  Refill();
  resize(460, 320);
}

// Refills only when the action returns true; otherwise the list and its current row stay as they
// are.
void SeriesCollectionsForm::Run(bool (grapher::SeriesCollectionsDlg::*action)()) {
  if ((model_.*action)()) Refill();
}

void SeriesCollectionsForm::Refill() {
  // Without this, clearing the list could report row -1 and call model_.Select(-1), disturbing the
  // selection that is about to be restored from GetSelected.
  const QSignalBlocker blocker(list_);
  list_->clear();
  for (const std::string& name : model_.GetNames()) list_->addItem(platform::displayText(name));
  list_->setCurrentRow(model_.GetSelected());
  EnableForSelection();
}

void SeriesCollectionsForm::EnableForSelection() {
  // Setting the check box from the model would otherwise emit toggled and send the value back
  // through SetUsed as though the user had clicked.
  const QSignalBlocker blocker(used_);
  used_->setEnabled(model_.CanUse());
  used_->setChecked(model_.IsUsed());
  for (QPushButton* button : needSelection_) button->setEnabled(model_.CanUse());
}

QtSeriesEnvironment::QtSeriesEnvironment(QWidget* parent, std::vector<int> itemNumbers,
                                         std::vector<std::string> itemLabels,
                                         std::vector<std::string> classificationNames, grapher::UserMessages& messages,
                                         std::function<void()> modified)
    : parent_(parent),
      itemNumbers_(std::move(itemNumbers)),
      itemLabels_(std::move(itemLabels)),
      classificationNames_(std::move(classificationNames)),
      messages_(messages),
      modified_(std::move(modified)) {}

// Passes this object on as the editor's environment, so the editor's model can ask for further
// dialogs through the same interface. The model is declared before the form that refers to it and
// so outlives it.
bool QtSeriesEnvironment::EditSeries(grapher::CSeriesCollection& collection) {
  grapher::SeriesDlg model(collection, itemNumbers_, itemLabels_, *this, messages_);
  SeriesForm form(model, parent_);
  return form.exec() == QDialog::Accepted;
}

bool QtSeriesEnvironment::AddSeriesItems(grapher::AddSeriesItemsDlg& dialog) {
  AddSeriesItemsForm form(dialog, parent_);
  return form.exec() == QDialog::Accepted;
}

// On Cancel, index is overwritten with -1 and not left at its previous value. A negative choice
// after OK also counts as no choice.
bool QtSeriesEnvironment::ChooseClassification(int& index) {
  NameChoiceForm form(NameChoiceForm::kClassification, classificationNames_, parent_);
  index = form.exec() == QDialog::Accepted ? form.Chosen() : -1;
  return index >= 0;
}

bool QtSeriesEnvironment::PromptText(std::string& text, const std::string& prompt, const std::string& title) {
  return PromptForText(parent_, text, prompt, title);
}

bool QtSeriesEnvironment::GetClipboardText(std::string& text) { return ReadClipboardText(text); }

// The gradplot:: prefix is required: inside this method the plain name finds the member itself,
// which would call itself endlessly. Only a result of 1 counts as success.
bool QtSeriesEnvironment::PutClipboardText(const std::string& text) { return gradplot::PutClipboardText(text) == 1; }

void QtSeriesEnvironment::SetModified() {
  // The callback is optional; calling an empty std::function would throw.
  if (modified_) modified_();
}

}  // namespace gradplot

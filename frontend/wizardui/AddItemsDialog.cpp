/*
 * Builds a small dialog that edits a caller's model in place: the fields are filled from the model
 * once, in the constructor, and from then on typing and selecting are written straight back to it.
 * The model is held by reference, so it must outlive the dialog. OK closes the dialog if the
 * confirm callback agrees, while Cancel closes it without undoing what the model has received. The
 * controls carry ids, from which the help callback gets its popup topics.
 */
#include "wizardui/AddItemsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"
#include "wizardui/PageForm.h"
#include "wizardui/WhatsThis.h"

namespace gradwin::wizardui {

AddItemsDialog::AddItemsDialog(wizard::AddItems& model, std::function<bool()> confirm, WizardHelp help,
                               QWidget* parent)
    : QDialog(parent), model_(model), help_(std::move(help)), weight_(new QLineEdit), list_(new QListWidget) {
  setWindowTitle("Add Items");
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* weightRow = new QHBoxLayout;
  auto* weightLabel = new QLabel("Specify weight : ");
  weightRow->addWidget(weightLabel);
  weight_->setMaxLength(24);
  weight_->setText(QString::fromStdString(model_.weightField().text));
  weightRow->addWidget(weight_, 1);
  layout->addLayout(weightRow);
  layout->addWidget(new QLabel("Select objects with this weight:"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setFont(platform::fixedPitchFont());
  list_->setItemDelegate(new draw::CellRowDelegate(list_));
  for (const wizard::ListItem& item : model_.items().items) list_->addItem(platform::displayRow(item.text));
  layout->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("OK");
  auto* cancel = new QPushButton("Cancel");
  auto* helpButton = new QPushButton("&Help");
  ok->setDefault(true);
  for (QPushButton* b : {ok, cancel, helpButton}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(weight_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.weightField().text = text.toStdString(); });
  // Each change rewrites the flags of all rows, which relies on the rows standing in the order of
  // the model's items.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    for (int row = 0; row < list_->count(); ++row)
      model_.items().items[static_cast<std::size_t>(row)].selected = list_->item(row)->isSelected();
  });
  connect(ok, &QPushButton::clicked, this, [this, confirm] {
    if (confirm()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (help_.context) help_.context(1222);
  });
  // The controls' ids, for their "What's this" topics.
  const std::pair<QWidget*, int> ids[] = {{ok, 1}, {cancel, 2}, {weight_, 101}, {weightLabel, 201}, {list_, 102}};
  // The Help button has no entry, so a query on it climbs to the dialog window and yields 0.
  for (const auto& [widget, id] : ids) PageForm::tag(widget, id);
}

bool AddItemsDialog::event(QEvent* event) {
  // An event that answerWhatsThis does not claim falls through to QDialog; a query that hits no
  // widget is passed on as control id 0.
  return answerWhatsThis(this, event,
                         [this](QWidget* widget) {
                           if (help_.popup)
                             help_.popup(wizard::AddItems::controlHelp(widget ? PageForm::controlIdAt(widget) : 0));
                         }) ||
         QDialog::event(event);
}

}  // namespace gradwin::wizardui

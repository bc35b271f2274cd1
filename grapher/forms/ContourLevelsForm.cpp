/*
 * Lets the user edit contour levels that are held by the model; the list widget only mirrors them.
 * A change of row passes the selection to the model, Add and Change go through Edit, which prompts
 * and offers the value to the model, and Refill then rebuilds the list from the model's texts and
 * selection. OK closes the dialog only when the model raises no objection.
 */
#include "forms/ContourLevelsForm.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "forms/PromptForms.h"

namespace gradplot {

ContourLevelsForm::ContourLevelsForm(models::ContourLevelsDlg& model, grapher::UserMessages& messages, bool showTips,
                                     QWidget* parent, Prompt prompt)
    : QDialog(parent), model_(model), messages_(messages), prompt_(std::move(prompt)), list_(new QListWidget),
      delete_(new QPushButton(tr("&Delete"))), change_(new QPushButton(tr("&Change..."))) {
  setWindowTitle(tr("Values of Contour Levels"));
  if (!prompt_) {
    // The default prompt reads the limits from the model at each call. It hands out the addresses
    // of locals, which stay alive until the nested dialog has closed and the value is read.
    prompt_ = [this](double initial) -> std::optional<double> {
      const double lower = model_.Lower(), upper = model_.Upper();
      grapher::EditFloatDlg data(&initial, &lower, &upper, models::ContourLevelsDlg::kPromptTitle,
                                  models::ContourLevelsDlg::kPromptText);
      EditFloatForm form(data, this);
      if (form.exec() != QDialog::Accepted) return std::nullopt;
      return data.GetDouble();
    };
  }
  auto* add = new QPushButton(tr("&Add..."));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  if (showTips) {
    list_->setToolTip(tr("Lists the current contour level values"));
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to use the displayed contour levels in the diagram"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setToolTip(tr("Click to abandon changes and use the originally suggested contour levels"));
    add->setToolTip(tr("Click to add another contour level value to the list"));
    delete_->setToolTip(tr("Click to remove currently selected contour level "));
    change_->setToolTip(tr("Click to replace the selected contour level value with a new one"));
  }
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(delete_);
  side->addWidget(change_);
  side->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(list_);
  row->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);

  connect(add, &QPushButton::clicked, this, &ContourLevelsForm::Add);
  connect(delete_, &QPushButton::clicked, this, &ContourLevelsForm::Delete);
  connect(change_, &QPushButton::clicked, this, &ContourLevelsForm::Change);
  connect(list_, &QListWidget::itemDoubleClicked, this, &ContourLevelsForm::Change);
  // Change and Delete act on the model's selection, not the list's, so each move of the current
  // row must reach the model before the buttons are updated from it.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.Select(row);
    delete_->setEnabled(model_.CanDeleteOrChange());
    change_->setEnabled(model_.CanDeleteOrChange());
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &ContourLevelsForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ContourLevelsForm::reject);
  Refill();
  // The dialog opens with no current row. Signals are no longer blocked here, so if Refill had set
  // a row, the model hears of the -1 too.
  list_->setCurrentRow(-1);
}

void ContourLevelsForm::Refill() {
  const int selection = model_.Selection();
  // Clearing and filling the list would otherwise emit currentRowChanged and overwrite the model's
  // selection. As the handler does not run, the buttons are set by hand below.
  const QSignalBlocker block(list_);
  list_->clear();
  for (const std::string& text : model_.Texts()) list_->addItem(platform::displayText(text));
  list_->setCurrentRow(selection);
  delete_->setEnabled(model_.CanDeleteOrChange());
  change_->setEnabled(model_.CanDeleteOrChange());
}

void ContourLevelsForm::Edit(double initial, bool change) {
  double value = initial;
  for (;;) {
    const std::optional<double> entered = prompt_(value);
    if (!entered) return;
    const auto refused = change ? model_.Change(*entered) : model_.Add(*entered);
    if (!refused) break;
    messages_.Show(refused->text, grapher::UserMessages::Icon::Exclamation, refused->helpId);
    // A refused value becomes the next prompt's starting text: after a refused 12 the user
    // corrects 12, not the initial value.
    value = *entered;
  }
  Refill();
}

void ContourLevelsForm::Add() { Edit(0, false); }

void ContourLevelsForm::Change() {
  // A double click or a direct call does not pass through the button's enabled state. The check
  // must come before the indexing, since a selection of -1 would turn into a huge std::size_t.
  if (!model_.CanDeleteOrChange()) return;
  Edit(model_.Levels()[static_cast<std::size_t>(model_.Selection())], true);
}

void ContourLevelsForm::Delete() {
  // The Delete key gets here even while the button is disabled, so the case of no selection is
  // left to the model.
  model_.Delete();
  Refill();
}

void ContourLevelsForm::keyPressEvent(QKeyEvent* event) {
  // The list and the buttons leave these keys to the dialog, wherever the focus is.
  if (event->key() == Qt::Key_Insert)
    Add();
  else if (event->key() == Qt::Key_Delete)
    Delete();
  else
    QDialog::keyPressEvent(event);
}

void ContourLevelsForm::accept() {
  if (const auto refused = model_.Ok()) {
    messages_.Show(refused->text, grapher::UserMessages::Icon::Exclamation, refused->helpId);
    return;
  }
  QDialog::accept();
}

}  // namespace gradplot

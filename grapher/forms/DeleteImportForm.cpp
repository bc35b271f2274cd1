/*
 * Shows the model's entries as a multiple-selection list and hands the selected row numbers back
 * to the model, which decides whether the dialog may close.
 */
#include "forms/DeleteImportForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"

namespace gradplot {

DeleteImportForm::DeleteImportForm(grapher::DeleteImportDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)) {
  setWindowTitle(tr("Delete Imported Variables"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Specify imported variables to be deleted:"), this));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setToolTip(tr("Lists available imported variables. Select variables you want to delete"));
  // Rows are added in the order of the entries and not sorted, so row n of the list stands for
  // entry n; OnDelete relies on this.
  for (const auto& entry : model_.GetEntries()) list_->addItem(platform::displayText(entry.name));
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* remove = buttons->addButton(tr("&Delete"), QDialogButtonBox::AcceptRole);
  remove->setToolTip(tr("Proceed with deletion of the imported variables selected in the left-hand list"));
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setToolTip(tr("Cancel deletion of imported variables"));
  layout->addWidget(buttons);
  // Connected to the button itself and not to accept, so that the dialog closes only through
  // OnDelete.
  connect(remove, &QPushButton::clicked, this, &DeleteImportForm::OnDelete);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(360, 320);
}

void DeleteImportForm::OnDelete() {
  std::vector<int> rows;
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->isSelected()) rows.push_back(row);
  // When the model returns false the dialog stays open with its selection, and the user can choose
  // again or cancel.
  if (model_.OnDelete(rows)) accept();
}

}  // namespace gradplot

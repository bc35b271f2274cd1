/*
 * Builds the button row, the single buttons and the selection query that dialogs would otherwise
 * each repeat. The widgets get a parent on creation, which then owns them; placing them in a
 * layout is left to the caller.
 */
#include "forms/FormParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace gradplot {

QDialogButtonBox* OkCancel(QDialog* dialog, const QString& okTip, const QString& cancelTip, const QString& okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  if (!okText.isEmpty()) buttons->button(QDialogButtonBox::Ok)->setText(okText);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(okTip);
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(cancelTip);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

QPushButton* Button(QWidget* parent, const QString& text, const QString& tip) {
  auto* button = new QPushButton(text, parent);
  button->setToolTip(tip);
  return button;
}

// From the selection model, so that a long list with few rows chosen is not walked whole.
std::vector<int> SelectedRows(const QListWidget* list) {
  std::vector<int> rows;
  for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) rows.push_back(index.row());
  // The selection model promises no row order: rows picked as 5, then 2, may come in that order
  // and leave here as 2, 5.
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace gradplot

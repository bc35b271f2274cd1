#pragma once
// Pieces the dialog forms share: OK and Cancel with their tips, a button with its tip, the
// selected rows of a list.
#include <QString>
#include <string>
#include <vector>

#include "dialogs/DisplayText.h"

class QDialog;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace gradplot {

// OK accepts the dialog and Cancel rejects it; an empty okText keeps "OK".
QDialogButtonBox* OkCancel(QDialog* dialog, const QString& okTip = {}, const QString& cancelTip = {},
                           const QString& okText = {});
QPushButton* Button(QWidget* parent, const QString& text, const QString& tip);
// In list order.
std::vector<int> SelectedRows(const QListWidget* list);

}  // namespace gradplot

#pragma once
// Dialog 225 "Delete Imported Variables": shows the imported variables of DeleteImportDlg and
// forwards the chosen rows to it.
#include <QDialog>

#include "project/imports/DeleteImport.h"

class QListWidget;

namespace gradplot {

class DeleteImportForm : public QDialog {
 public:
  DeleteImportForm(grapher::DeleteImportDlg& model, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  void OnDelete();

 private:
  grapher::DeleteImportDlg& model_;
  QListWidget* list_;
};

}  // namespace gradplot

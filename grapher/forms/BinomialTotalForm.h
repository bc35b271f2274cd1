#pragma once
// "Binomial Total Selection" (dialog 167) over its toolkit-free data: a constant total or a
// variable chosen in a tree of the offered variables under bold category items.
#include <QDialog>

#include "models/dialogs/BinomialTotalDlg.h"
#include "project/UserMessages.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace gradplot {

class BinomialTotalForm : public QDialog {
 public:
  BinomialTotalForm(models::BinomialTotalDlg& model, grapher::UserMessages& messages, bool showTips,
                    QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  QRadioButton* VariableChoice() const { return variable_; }
  QLineEdit* ConstantEdit() const { return edit_; }
  QPushButton* OkButton() const { return ok_; }
  void accept() override;

 private:
  void Refresh();

  models::BinomialTotalDlg& model_;
  grapher::UserMessages& messages_;
  QTreeWidget* tree_;
  QRadioButton* variable_;
  QRadioButton* constant_;
  QLineEdit* edit_;
  QPushButton* ok_;
};

}  // namespace gradplot

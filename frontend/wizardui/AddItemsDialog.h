#pragma once
// "Add Items": the weight and the items it is given to, over its toolkit-free model.
#include <QDialog>
#include <functional>

#include "wizard/AddItems.h"
#include "wizardui/WizardHelp.h"

class QLineEdit;
class QListWidget;

namespace gradwin::wizardui {

class AddItemsDialog : public QDialog {
 public:
  // `confirm` checks the model on OK (false keeps the dialog open).
  AddItemsDialog(wizard::AddItems& model, std::function<bool()> confirm, WizardHelp help, QWidget* parent = nullptr);

  QLineEdit* weightEdit() const { return weight_; }
  QListWidget* itemList() const { return list_; }


 protected:
  bool event(QEvent* event) override;

 private:
  wizard::AddItems& model_;
  WizardHelp help_;
  QLineEdit* weight_;
  QListWidget* list_;
};

}  // namespace gradwin::wizardui

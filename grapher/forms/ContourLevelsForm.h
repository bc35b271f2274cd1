#pragma once
// "Values of Contour Levels" (dialog 160) over its toolkit-free data: a list of levels with Add,
// Delete and Change; the Insert and Delete keys add and delete wherever the focus is.
#include <QDialog>
#include <functional>
#include <optional>

#include "models/dialogs/ContourLevelsDlg.h"
#include "project/UserMessages.h"

class QListWidget;
class QPushButton;

namespace gradplot {

class ContourLevelsForm : public QDialog {
 public:
  // Asks for a value (the "Edit Value" prompt within the dialog's limits); nothing for Cancel.
  using Prompt = std::function<std::optional<double>(double initial)>;

  ContourLevelsForm(models::ContourLevelsDlg& model, grapher::UserMessages& messages, bool showTips,
                    QWidget* parent = nullptr, Prompt prompt = {});
  QListWidget* List() const { return list_; }
  QPushButton* DeleteButton() const { return delete_; }
  void Add();
  void Change();
  void Delete();
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Prompts until the value is taken or the prompt is cancelled.
  void Edit(double initial, bool change);
  void Refill();

  models::ContourLevelsDlg& model_;
  grapher::UserMessages& messages_;
  Prompt prompt_;
  QListWidget* list_;
  QPushButton* delete_;
  QPushButton* change_;
};

}  // namespace gradplot

#pragma once
// The "Edit Value" (161) and "Edit text" (172) prompts, and the check list box.
#include <QDialog>
#include <QListWidget>

#include "project/prompts/EditFloatDlg.h"
#include "project/prompts/EditTextDlg.h"

class QLineEdit;

namespace gradplot {

class EditFloatForm : public QDialog {
 public:
  EditFloatForm(grapher::EditFloatDlg& model, QWidget* parent = nullptr);
  QLineEdit* Edit() const { return edit_; }
  void accept() override;

 private:
  grapher::EditFloatDlg& model_;
  QLineEdit* edit_;
};

class EditTextForm : public QDialog {
 public:
  EditTextForm(grapher::EditTextDlg& model, QWidget* parent = nullptr);
  QLineEdit* Edit() const { return edit_; }
  void accept() override;

 private:
  grapher::EditTextDlg& model_;
  QLineEdit* edit_;
};

// A list of names with check boxes.
class CheckListWidget : public QListWidget {
 public:
  explicit CheckListWidget(QWidget* parent = nullptr) : QListWidget(parent) {}
  void AddItem(const QString& text, bool checked);
  bool IsChecked(int row) const;
};

// Shows the prompt for a text and writes it back on OK.
bool PromptForText(QWidget* parent, std::string& text, const std::string& prompt, const std::string& title);

}  // namespace gradplot

#pragma once
// "Tip of the Day": the tips book's current tip, the next one on request, and the choice
// whether tips show at start-up (taken with Close only; Esc keeps the stored choice).
#include <QDialog>

#include "app/TipBook.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace gradplot {

class TipDialog : public QDialog {
  Q_OBJECT
 public:
  TipDialog(TipBook& book, bool showTips, QWidget* parent = nullptr);
  QLabel* tipText() const { return text_; }
  QPushButton* nextButton() const { return next_; }
  void accept() override;

 private:
  void showTip();

  TipBook& book_;
  QLabel* text_;
  QCheckBox* startUp_;
  QPushButton* next_;
};

}  // namespace gradplot

#pragma once
// "Tip of the Day": one tip at a time, Next Tip, and whether tips show at start-up. Only
// Close keeps the check box's choice.
#include <QDialog>
#include <functional>

#include "app/TipFile.h"

class QCheckBox;
class QLabel;

namespace gradwin {

class TipDialog : public QDialog {
  Q_OBJECT
 public:
  TipDialog(QWidget* parent, TipFile& tips, bool showAtStart, std::function<unsigned()> random);

  bool showAtStart() const;
  QLabel* tipText() const { return text_; }
  void nextTip();

 private:
  TipFile& tips_;
  std::function<unsigned()> random_;
  QLabel* text_;
  QCheckBox* showAtStart_;
};

}  // namespace gradwin

#pragma once
// "Zoom Level": the preset buttons and the percentage of a graph view's zoom.
#include <QDialog>

#include "app/ZoomChoice.h"

class QButtonGroup;
class QLineEdit;

namespace gradplot {

class ZoomDialog : public QDialog {
  Q_OBJECT
 public:
  // `factor` is the view's zoom (1.0 is 100 %); on OK it holds the chosen one.
  ZoomDialog(double& factor, int pageWidthPercent, int wholePagePercent, bool showTips, QWidget* parent = nullptr);
  const ZoomChoice& choice() const { return choice_; }
  QButtonGroup* buttons() const { return buttons_; }
  QLineEdit* percent() const { return percent_; }
  void accept() override;

 private:
  double& factor_;
  ZoomChoice choice_;
  QButtonGroup* buttons_;
  QLineEdit* percent_;
  bool guard_ = true;  // the buttons and the box must not set each other
};

}  // namespace gradplot

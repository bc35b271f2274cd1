/*
 * Implements the residual-plot dialog interface on a message service and a parent window that it
 * borrows and does not own, so the message service must outlive it.
 */
#pragma once
// The residual-plot command's dialogs as modal windows.
#include "app/views/ResidualPlot.h"

class QWidget;

namespace grapher {
class UserMessages;
}

namespace gradplot {

class QtResidualPlotDialogs final : public ResidualPlotDialogs {
 public:
  QtResidualPlotDialogs(grapher::UserMessages& messages, QWidget* parent) : messages_(messages), parent_(parent) {}
  int ChooseModel(const std::vector<std::string>& descriptions) override;
  bool EditResidualPlot(models::ResidPlotDlg& dialog) override;

 private:
  grapher::UserMessages& messages_;
  QWidget* parent_;
};

}  // namespace gradplot

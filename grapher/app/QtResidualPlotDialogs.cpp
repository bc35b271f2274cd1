/*
 * Runs the two residual-plot forms as modal dialogs built on the stack and turns each outcome into
 * a plain return value.
 */
#include "app/QtResidualPlotDialogs.h"

#include "forms/ModelForms.h"
#include "forms/SelectionForms.h"

namespace gradplot {

int QtResidualPlotDialogs::ChooseModel(const std::vector<std::string>& descriptions) {
  ModelSelectForm form(descriptions, parent_);
  // Any outcome but OK gives -1.
  return form.exec() == QDialog::Accepted ? form.Chosen() : -1;
}

bool QtResidualPlotDialogs::EditResidualPlot(models::ResidPlotDlg& dialog) {
  ResidPlotForm form(dialog, messages_, parent_);
  return form.exec() == QDialog::Accepted;
}

}  // namespace gradplot

#pragma once
// "Residual plots ...": the residuals of one fitted model of a graph's first diagram become
// created variables of the graph's project, and the project is asked for an XY diagram of them
// against the fitted values or the model's predictors.

#include <string>
#include <vector>

namespace graph {
class GraphDoc;
class CModel;
}  // namespace graph

namespace models {
class ResidPlotDlg;
}

namespace gradplot {

// The command's two dialogs, answered by windows or by tests.
class ResidualPlotDialogs {
 public:
  virtual ~ResidualPlotDialogs() = default;
  // "Select Model": the position of the chosen description; -1 for none or Cancel.
  virtual int ChooseModel(const std::vector<std::string>& descriptions) = 0;
  // "Create Residual Plot"; false on Cancel.
  virtual bool EditResidualPlot(models::ResidPlotDlg& dialog) = 0;
};

// The word that ends the residual variable's name: 0 raw, 1 absolute, 2 square-rooted absolute.
const char* ResidualWord(int residualType);
// The residuals in the form of that type.
std::vector<float> ResidualsOfType(const std::vector<float>& raw, int residualType);
// The dialog's preset name: the model's kind and name, or "Model" for a model without either.
std::string DefaultResidualName(const graph::CModel& model);

// Runs the command on the graph; true when the project was asked for the residual plot. A
// failure after the dialog's OK is shown through the shell.
bool PlotResiduals(graph::GraphDoc& doc, ResidualPlotDialogs& dialogs);

}  // namespace gradplot

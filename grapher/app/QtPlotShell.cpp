#include "app/QtPlotShell.h"

#include "app/MainWindow.h"
#include "app/QtShell.h"
#include "app/views/DocumentViews.h"
#include "forms/PlotSetupForms.h"
#include "forms/XYDiagramForm.h"
#include "graph/document/GraphDoc.h"

namespace gradplot {

bool QtPlotShell::RunSimpleSetup(grapher::CSimpleSetupDlg& dialog) {
  SimpleSetupForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunTBiplotOptions(grapher::CTBiplotOptionsDlg& dialog) {
  TBiplotOptionsForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunSpeciesResponse(grapher::CSpecRespDlg& dialog) {
  SpecRespForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunAttributePlotOptions(grapher::CAttrPlotOptionsDlg& dialog) {
  AttrPlotOptionsForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunXYDiagram(grapher::CXYDiagramDlg& dialog) {
  XYDiagramForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

graph::CGraphDoc* QtPlotShell::ShowGraph(std::unique_ptr<graph::CGraphDoc> graph) {
  return window_.showNewGraph(std::move(graph));
}

std::string QtPlotShell::GraphTitle(const graph::CGraphDoc& graph) const { return window_.graphTitle(graph); }

void QtPlotShell::UpdateGraphViews(graph::CGraphDoc& graph) { UpdateAllViews(graph, kHintObjectsChanged); }

const graph::plots::PlotHost& QtPlotShell::Plots() const { return window_.plotHost(); }

graph::CShellServices& QtPlotShell::GraphHost() { return window_.shell(); }

}  // namespace gradplot

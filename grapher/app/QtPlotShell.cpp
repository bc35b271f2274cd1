/*
 * Carries the plot commands' requests to the main window: setup dialogs run modally over it, and
 * new graphs, titles and plot services come from it. An object holds nothing but a reference to
 * that window, so one can be made for a single command, but it must not outlive the window.
 */
#include "app/QtPlotShell.h"

#include "app/MainWindow.h"
#include "app/QtShell.h"
#include "app/views/DocumentViews.h"
#include "forms/PlotSetupForms.h"
#include "forms/XYDiagramForm.h"
#include "graph/document/GraphDoc.h"

namespace gradplot {

bool QtPlotShell::RunSimpleSetup(grapher::SimpleSetupDlg& dialog) {
  // The tips option is read at each run, so a change applies from the next dialog on.
  SimpleSetupForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunTBiplotOptions(grapher::TBiplotOptionsDlg& dialog) {
  TBiplotOptionsForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunSpeciesResponse(grapher::SpecRespDlg& dialog) {
  SpecRespForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunAttributePlotOptions(grapher::AttrPlotOptionsDlg& dialog) {
  AttrPlotOptionsForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotShell::RunXYDiagram(grapher::XYDiagramDlg& dialog) {
  XYDiagramForm form(dialog, window_.options().showTips, &window_);
  return form.exec() == QDialog::Accepted;
}

graph::GraphDoc* QtPlotShell::ShowGraph(std::unique_ptr<graph::GraphDoc> graph) {
  // Ownership moves to the window; the returned pointer is for use only and must not be deleted by
  // the caller.
  return window_.showNewGraph(std::move(graph));
}

std::string QtPlotShell::GraphTitle(const graph::GraphDoc& graph) const { return window_.graphTitle(graph); }

void QtPlotShell::UpdateGraphViews(graph::GraphDoc& graph) { UpdateAllViews(graph, kHintObjectsChanged); }

const graph::plots::PlotHost& QtPlotShell::Plots() const { return window_.plotHost(); }

graph::ShellServices& QtPlotShell::GraphHost() { return window_.shell(); }

}  // namespace gradplot

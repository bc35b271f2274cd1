// Renders the plot setup dialogs of the example project to PNG files: simple diagram, t-value
// biplot options, species response curves, attribute-plot options and XY diagram options.
#include <QDir>
#include <QListWidget>
#include <QTreeWidget>

#include "forms/PlotSetupForms.h"
#include "forms/screens/Screens.h"
#include "forms/XYDiagramForm.h"
#include "graph/plotbase/PlotRequest.h"
#include "project/document/ProjectDoc.h"
#include "project/tests/RecordingMessages.h"
#include "testing/Screenshots.h"

bool SavePlotSetupScreens(const QDir& folder, grapher::ProjectDoc& project) {
  bool saved = true;
  // Saves first and combines afterwards, so a failed window lowers the result without stopping the
  // later ones.
  auto save = [&](QWidget& w, const char* name) { saved = platformtest::saveWindow(w, folder, name, false) && saved; };

  grapher::SimpleSetupDlg simple(project);
  gradplot::SimpleSetupForm simpleForm(simple, true);
  save(simpleForm, "gradplot-simple-diagram");

  graph::PlotRequest request;
  // 3 << 2 | 3 is binary 1111, and the shift by 8 puts it in bits 8 to 11, giving 0xF00. The same
  // request serves the t-value, response and XY dialogs.
  request.itemMask = (3u << 2 | 3u) << 8;
  request.explanatoryAsSymbols = true;
  grapher::TBiplotOptionsDlg tBiplot(project, request);
  gradplot::TBiplotOptionsForm tBiplotForm(tBiplot, true);
  tBiplotForm.Variables()->setCurrentRow(2);
  save(tBiplotForm, "gradplot-tvalue-biplot-options");

  grapher::SpecRespDlg response(project, request);
  gradplot::SpecRespForm responseForm(response, true);
  responseForm.Axes()->setCurrentRow(0);
  // The example project has to offer at least four species, since item(3) would be null in a
  // shorter list.
  for (int row : {0, 2, 3}) responseForm.Species()->item(row)->setSelected(true);
  save(responseForm, "gradplot-species-response");

  grapher::AttrPlotOptionsDlg attribute(project, true);
  gradplot::AttrPlotOptionsForm attributeForm(attribute, true);
  QTreeWidgetItem* stats = attributeForm.Tree()->topLevelItem(1);
  // The branch is opened before its child becomes current, so that the selected row can be seen.
  stats->setExpanded(true);
  attributeForm.Tree()->setCurrentItem(stats->child(1));
  attributeForm.resize(560, 420);
  save(attributeForm, "gradplot-attribute-plot-options");

  // Sample scores against the first axis, two species as responses, a loess model each.
  RecordingMessages messages;
  grapher::XYDiagramDlg xy(project, request, messages);
  using XY = grapher::XYDiagramDlg;
  // SelectX and SetYSelection take addresses of items inside the dialog's own trees. That is why
  // species below is a reference: a copy would give pointers to items the dialog doesn't know.
  xy.SelectX(&xy.Roots(XY::kXTree)[1].children[0].children[0]);
  const grapher::XYTreeItem& species = xy.Roots(XY::kYTree)[0].children[0];
  xy.SetYSelection({&species.children[1], &species.children[3]}, &species.children[1]);
  // Model and supplement are set before the form is built, so that the form starts out from them.
  xy.model = XY::kLoess;
  xy.supplement = 1;
  gradplot::XYDiagramForm xyForm(xy, true);
  save(xyForm, "gradplot-xy-diagram-options");
  return saved;
}

// The additive and loess models' sheets and summaries and the binomial-total and contour-levels
// dialogs, for the screenshot program.
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <cmath>

#include "forms/BinomialTotalForm.h"
#include "forms/ContourLevelsForm.h"
#include "forms/GamSummaryForm.h"
#include "forms/LoessSummaryForm.h"
#include "forms/screens/Screens.h"
#include "forms/settings/ModelOptionsSheet.h"
#include "graph/document/Diagram.h"
#include "models/gam/GamModel.h"
#include "models/loess/LoessModel.h"
#include "project/imports/DataFile.h"
#include "project/imports/DataTable.h"
#include "project/lists/InteractionList.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"
#include "testing/Screenshots.h"

namespace {

// A project of sample data: species, environmental variables and an imported count.
struct MeadowProject : grapher::DataTableProject, grapher::ImportTarget {
  // Each variable has four values, one per sample, and the mask below has four entries to match.
  // The index variable is added first because the pair needs its id beside that of "Trials".
  MeadowProject() {
    species.AddFloatVariable({3, 0, 1, 4}, "Carex nigra");
    species.AddFloatVariable({0, 2, 5, 1}, "Juncus effusus");
    environment.AddFloatVariable({4, 4, 6, 5}, "Quadrats");
    environment.AddFloatVariable({7.1f, 6.5f, 5.9f, 6.2f}, "pH");
    imported.SetType(grapher::CVarCollection::kImported + (1 << 16));
    const int index = imported.AddIndexVariable({1, 2, 3, 4}, "An Index");
    pairs.Add({imported.AddFloatVariable({10, 10, 12, 8}, "Trials"), index});
  }
  // Only kinds 0 and 2 have data. GetDataSampleMask must agree: it gives a mask for the same two
  // kinds and an empty one for the rest.
  const grapher::CVarCollection* GetDataCollection(int kind) const override {
    return kind == 0 ? &species : kind == 2 ? &environment : nullptr;
  }
  std::vector<std::uint8_t> GetDataSampleMask(int kind) const override {
    return kind == 0 || kind == 2 ? std::vector<std::uint8_t>{1, 1, 1, 1} : std::vector<std::uint8_t>{};
  }
  // Leaves both lists as they were, since this project has no ordination solution to take samples
  // from.
  void GetSolutionSamples(std::vector<int>&, std::vector<grapher::TaggedLabel>&) const override {}
  grapher::CVarCollection& GetImportedCollection() override { return imported; }
  grapher::InteractionList& GetImportedPairs() override { return pairs; }
  grapher::CVarCollection species, environment, imported;
  grapher::InteractionList pairs;
};

}  // namespace

// Returns false if a window could not be saved or a model could not be fitted, but goes on to the
// remaining screens in either case.
bool SaveModelScreens(const QDir& folder) {
  NoMessages messages;
  bool saved = true;
  graph::CDiagram diagram;
  std::vector<float> x, z, y;
  for (int i = 0; i < 30; ++i) {
    // Runs evenly from -2.2 to 2.15.
    x.push_back(-2.2f + 0.15f * static_cast<float>(i));
    // 7 and 30 share no factor, so i * 7 % 30 takes each value from 0 to 29 once, in shuffled
    // order: i = 5 gives 5 and z = -1.0. The second predictor therefore does not just follow x.
    z.push_back(-1.5f + 0.1f * static_cast<float>((i * 7) % 30));
    // A bell curve with its peak of 10 near x = 0, plus a ripple of up to 2, rounded to whole
    // numbers because the Poisson family models counts.
    y.push_back(std::round(10 * std::exp(-x.back() * x.back()) + 2 * std::fabs(std::sin(i * 2.1f))));
  }
  grapher::CVarFloat carex("Carex nigra", 30), axis1("Axis 1", 30), axis2("Axis 2", 30);
  carex.SetValues(y);
  axis1.SetValues(x);
  axis2.SetValues(z);
  const int yId = diagram.AddFloatVariable(carex, "Carex nigra");
  const int xId = diagram.AddFloatVariable(axis1, "Axis 1");
  const int zId = diagram.AddFloatVariable(axis2, "Axis 2");
  const grapher::CAvailability cases(0, 30, 1);

  // Both models are built on this shell, so it is declared before them and destroyed after them.
  models::StubModelShell modelShell;
  models::CGamModel gam(modelShell);
  gam.Options().family = graph::kFamilyPoisson;
  gam.Options().df1 = 3;
  // -1 stands where loess passes zId: this model has one predictor only. Fit() runs only if
  // SetData accepted the data.
  if (gam.SetData(diagram, yId, xId, -1, cases, nullptr, nullptr) && gam.Fit()) {
    gradplot::GamOptionsSheet sheet(gam.Options(), "GAM Settings", messages, true);
    // The call stands before `&& saved` so that it is made even when an earlier window failed; the
    // other order would skip it.
    saved = platformtest::saveWindow(sheet, folder, "gradplot-gam-options", false) && saved;
    gradplot::GamSummaryForm summary(gam, messages, true);
    saved = platformtest::saveWindow(summary, folder, "gradplot-gam-summary", false) && saved;
  } else {
    saved = false;
  }
  models::CLoessModel loess(modelShell);
  if (loess.SetData(diagram, yId, xId, zId, cases, nullptr, nullptr) && loess.Fit()) {
    // The sheet gets a copy, so nothing done in it reaches the fitted model that the summary shows
    // next.
    graph::LoessOptions options = loess.Options();
    gradplot::LoessOptionsSheet sheet(options, "Loess Settings", messages, true);
    saved = platformtest::saveWindow(sheet, folder, "gradplot-loess-options", false) && saved;
    gradplot::LoessSummaryForm summary(loess, messages, true);
    saved = platformtest::saveWindow(summary, folder, "gradplot-loess-summary", false) && saved;
  } else {
    saved = false;
  }

  MeadowProject project;
  // The same object is passed twice, once as the source of the data tables and once as the holder
  // of imported variables.
  models::BinomialTotalDlg binomial(project, project, 11, {0, 1, 2, 3}, models::BinomialTotalDlg::kSampleItems);
  gradplot::BinomialTotalForm binomialForm(binomial, messages, true);
  binomialForm.VariableChoice()->setChecked(true);
  binomialForm.Tree()->expandAll();
  // Needs a second top-level row with at least one child, so changes to the sample data have to
  // keep one.
  binomialForm.Tree()->setCurrentItem(binomialForm.Tree()->topLevelItem(1)->child(0));
  saved = platformtest::saveWindow(binomialForm, folder, "gradplot-binomial-total", false) && saved;

  // Unevenly spaced levels in rising order, all between the bounds 0 and 10 passed below.
  std::vector<double> levels{0.5, 1, 2.5, 5, 7.25};
  models::ContourLevelsDlg contour(levels, 0, 10);
  gradplot::ContourLevelsForm contourForm(contour, messages, true);
  contourForm.List()->setCurrentRow(2);
  saved = platformtest::saveWindow(contourForm, folder, "gradplot-contour-levels", false) && saved;
  return saved;
}

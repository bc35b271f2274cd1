// The layouts of the wizard's pages, with the texts of their dialog templates.
#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DataFilesPage.h"
#include "PageForm.h"
#include "PageList.h"

namespace gradwin::wizardui {
namespace {

using namespace wizard;

void availableData(PageForm* f) {
  QGroupBox* data = f->group(0, "DATA AVAILABLE FOR ANALYSIS");
  data->layout()->addWidget(f->radio(101, "Only species data available"));
  data->layout()->addWidget(f->radio(102, "Species and environment data available"));
  data->layout()->addWidget(f->radio(103, "Species, environment and covariable data available"));
  data->layout()->addWidget(f->radio(104, "Species and covariable data available"));
  QGroupBox* use = f->group(0, "ENVIRONMENTAL DATA, WHEN AVAILABLE, SHOULD BE USED TO:");
  use->layout()->addWidget(f->radio(105, "extract patterns from the explained variation only (direct gradient analysis)"));
  use->layout()->addWidget(f->radio(106, "interpret patterns extracted from all variation (indirect gradient analysis)"));
  f->body()->addWidget(f->check(107, "Supplementary environment data available"));
}

void dataFiles(PageForm* f, const FileChooser& choose) {
  auto* grid = new QGridLayout;
  const struct {
    int labelId;
    const char* label;
    int edit, browse;
  } rows[] = {{201, "Species data file name:", DataFilesPage::kSpecies, DataFilesPage::kBrowseSpecies},
              {202, "Environment data file name:", DataFilesPage::kEnv, DataFilesPage::kBrowseEnv},
              {203, "Covariables data file name:", DataFilesPage::kCovar, DataFilesPage::kBrowseCovar},
              {204, "Supplementary environment data file name:", DataFilesPage::kSuppl, DataFilesPage::kBrowseSuppl},
              {205, "Gradix solution file name:", DataFilesPage::kSolution, DataFilesPage::kBrowseSolution}};
  auto& page = static_cast<DataFilesPage&>(f->model());
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(f->label(r.labelId, r.label), row, 0, 1, 2);
    grid->addWidget(f->edit(r.edit), row + 1, 0);
    const int edit = r.edit, browse = r.browse;
    grid->addWidget(f->button(browse, "Browse ",
                              [&page, choose, edit, browse] {
                                const QString chosen =
                                    choose(browse, QString::fromStdString(std::as_const(page).control(edit).text));
                                if (!chosen.isEmpty()) page.browsed(browse, chosen.toStdString());
                              }),
                    row + 1, 1);
    row += 2;
  }
  f->body()->addLayout(grid);
}

void analysisType(PageForm* f) {
  auto* grid = new QGridLayout;
  grid->addWidget(f->label(204, "Response Models"), 0, 0);
  const char* columns[] = {"Indirect", "Direct", "Hybrid"};
  const char* rows[] = {"Linear", "Unimodal", "Unimodal\n(detrended)"};
  const char* names[] = {"PCA", "RDA", "hRDA", "CA", "CCA", "hCCA", "DCA", "DCCA", "hDCCA"};
  for (int c = 0; c < 3; ++c) grid->addWidget(f->label(201 + c, columns[c]), 0, c + 1);
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(f->label(205 + r, rows[r]), r + 1, 0);
    for (int c = 0; c < 3; ++c) grid->addWidget(f->radio(101 + 3 * r + c, names[3 * r + c]), r + 1, c + 1);
  }
  f->body()->addLayout(grid);
}

void canonicalAxes(PageForm* f) {
  QGroupBox* box = f->group(0, "Select number of canonical axes");
  box->layout()->addWidget(f->radio(101, "&One"));
  box->layout()->addWidget(f->radio(102, "T&wo"));
  box->layout()->addWidget(f->radio(103, "&Three"));
}

void detrending(PageForm* f) {
  QGroupBox* box = f->group(105, "Select method of detrending: ");
  box->layout()->addWidget(f->radio(101, "by &segments"));
  box->layout()->addWidget(f->radio(102, "by &2nd order polynomials"));
  box->layout()->addWidget(f->radio(103, "by &3rd order polynomials"));
  box->layout()->addWidget(f->radio(104, "by &4th order polynomials"));
}

void scaling(PageForm* f, bool linear) {
  QGroupBox* focus = f->group(106, "Focus scaling on: ");
  focus->layout()->addWidget(f->radio(101, linear ? "&Inter-sample distances" : "Inter-sample distances"));
  focus->layout()->addWidget(f->radio(102, linear ? "Inter-species &correlations" : "Inter-species distances"));
  focus->layout()->addWidget(f->radio(103, linear ? "&Symmetric" : "S&ymmetric"));
  QGroupBox* kind = f->group(107, linear ? "Species scores: " : "Scaling type:");
  kind->layout()->addWidget(f->radio(104, linear ? "Divide by standard deviation" : "biplot scaling (L^a)"));
  kind->layout()->addWidget(f->radio(105, linear ? "Do not post-transform" : "Hill's scaling (L^a) / (1 - L)"));
}

void transformation(PageForm* f) {
  f->body()->addWidget(f->radio(101, "Do &not transform"));
  f->body()->addWidget(f->radio(102, "S&quare-root transformation"));
  f->body()->addWidget(f->radio(103, "&Log transformation    Y'=log( A*Y + B)"));
  auto* constants = new QGridLayout;
  constants->addWidget(new QLabel("A "), 0, 0);
  constants->addWidget(f->edit(104), 0, 1);
  constants->addWidget(new QLabel("B"), 1, 0);
  constants->addWidget(f->edit(105), 1, 1);
  constants->setColumnStretch(2, 1);
  f->body()->addLayout(constants);
  f->body()->addWidget(f->check(106, "&Downweighting of rare species"));
}

void centring(PageForm* f) {
  auto* columns = new QGridLayout;
  const char* samples[] = {"&None", "&Center by sample", "&Standardize by norm", "Cent&er and standardize"};
  const char* species[] = {"N&one", "Center by s&pecies", "S&tandardize by norm", "C&enter and standardize",
                           "Standardize by error &variance"};
  columns->addWidget(f->label(201, "SAMPLES"), 0, 0);
  columns->addWidget(f->label(202, "SPECIES"), 0, 1);
  for (int i = 0; i < 4; ++i) columns->addWidget(f->radio(101 + i, samples[i]), i + 1, 0);
  for (int i = 0; i < 5; ++i) columns->addWidget(f->radio(105 + i, species[i]), i + 1, 1);
  f->body()->addLayout(columns);
}

const char* titleOf(int id) {
  for (const PageInfo& info : kPageList)
    if (info.id == id) return info.title;
  return "";
}

}  // namespace

PageForm* makePageForm(WizardPage& model, const FileChooser& chooseFile, QWidget* parent) {
  auto* form = new PageForm(model, titleOf(model.id()), parent);
  switch (model.id()) {
    case kAvailData:
      availableData(form);
      break;
    case kDataFiles:
      dataFiles(form, chooseFile);
      break;
    case kAnalysisType:
      analysisType(form);
      break;
    case kCanonAxes:
      canonicalAxes(form);
      break;
    case kDetrending:
      detrending(form);
      break;
    case kUnimodalScaling:
      scaling(form, false);
      break;
    case kLinearScaling:
      scaling(form, true);
      break;
    case kTransform:
      transformation(form);
      break;
    case kCentering:
      centring(form);
      break;
    default:
      break;  // its controls come with a later piece of the wizard
  }
  form->body()->addStretch(1);
  return form;
}

}  // namespace gradwin::wizardui

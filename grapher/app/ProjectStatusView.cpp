/*
 * Builds a read-only form from a project and fills it during construction. Method, selection, test
 * and model texts are written once, while the data set fields are rewritten by showDataSet()
 * whenever the combo box changes. The data set facts are copied into sets_ and the project is not
 * kept, so later changes to it do not appear in an open view. The fields are reached by position
 * in fields_, which makes the order of their creation part of the design.
 */
#include "app/ProjectStatusView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "dialogs/PlainText.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {
namespace {

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* readOnlyField(QWidget* parent, const char* tip, bool showTips) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  if (showTips) field->setToolTip(QString::fromLatin1(tip));
  return field;
}

}  // namespace

ProjectStatusView::ProjectStatusView(const grapher::ProjectDoc& project, bool showTips, QWidget* parent)
    : QWidget(parent), sets_(projectDataSets(project)) {
  setWindowTitle(QStringLiteral("Project Summary"));
  auto* analysis = new QGroupBox(QStringLiteral("Analysis"), this);
  auto* analysisForm = new QFormLayout(analysis);
  // Becomes fields_[0]. The order of the push_back calls fixes the indexes used below, in
  // showDataSet() and by callers of field().
  fields_.push_back(readOnlyField(analysis, "Acronym for the type of ordination method applied to the data", showTips));
  analysisForm->addRow(QStringLiteral("Method: "), fields_.back());
  forward_ = new QCheckBox(QStringLiteral("Forw. selection"), analysis);
  permutation_ = new QCheckBox(QStringLiteral("Permutation test"), analysis);
  if (showTips) {
    forward_->setToolTip(QStringLiteral("Checked if forward selection was done during the Gradix analysis"));
    permutation_->setToolTip(QStringLiteral("Checked if Monte Carlo permutation test was performed in the Gradix analysis"));
  }
  analysisForm->addRow(forward_);
  analysisForm->addRow(permutation_);

  auto* data = new QGroupBox(QStringLiteral("Data "), this);
  auto* dataForm = new QFormLayout(data);
  dataSets_ = new QComboBox(data);
  if (showTips) dataSets_->setToolTip(QStringLiteral("Lists available source datasets. Select one to see more detailed information"));
  dataForm->addRow(QStringLiteral("Type:"), dataSets_);
  const std::pair<const char*, const char*> rows[] = {
      {"Samples: ", "Number of samples available in the selected source dataset"},
      {"Variables: ", "Number of variables in the selected dataset"},
      {"File format:", "Indicates file format of the file with selected dataset"},
      {"File:", "Name of the file containing the selected source data set"}};
  for (const auto& [label, tip] : rows) {
    // The four rows take indexes 1 to 4: samples, variables, format and file. A row added or moved
    // here shifts them and the model field after them.
    fields_.push_back(readOnlyField(data, tip, showTips));
    dataForm->addRow(QString::fromLatin1(label), fields_.back());
  }
  accessible_ = new QCheckBox(QStringLiteral("Accessible"), data);
  if (showTips) accessible_->setToolTip(QStringLiteral("Indicates existence of the selected dataset' file in the original location"));
  dataForm->addRow(accessible_);

  fields_.push_back(readOnlyField(this, "Description of ordination model in constrained analyses (env.vars.+covariates)", showTips));
  // A longer formula is cut to 512 characters in the field; the tip set below is not subject to
  // this limit.
  fields_.back()->setMaxLength(512);
  auto* model = new QFormLayout;
  model->addRow(QStringLiteral("Model: "), fields_.back());

  // The boxes show, they do not take input.
  for (QCheckBox* box : {forward_, permutation_, accessible_}) {
    // Mouse and keyboard focus are both shut out, so the user cannot toggle a box, yet it keeps
    // its normal look instead of being greyed.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(analysis);
  layout->addWidget(data);
  layout->addLayout(model);
  layout->addStretch(1);

  fields_[0]->setText(platform::displayText(project.GetAnalysisTypeName()));
  forward_->setChecked(project.GetConInfo().forwardSelection);
  permutation_->setChecked(project.GetConInfo().RanGlobalTest());
  std::string formula;
  std::vector<platform::TextSpan> names;
  // Without a formula the field stays empty and keeps its explanatory tip, if tips are on.
  if (project.GetModelFormula(formula, &names)) {
    // A long formula shows from its start; the whole of it in the field's tip. Each name stands
    // apart, so that names written right to left keep their order among the terms.
    fields_[5]->setText(platform::isolatingNames(formula, names));
    fields_[5]->setCursorPosition(0);
    // Set even when showTips is off, and it replaces the explanatory tip, because it may be the
    // only place to read a long formula in full.
    fields_[5]->setToolTip(platform::plainToolTip(platform::isolatingNames(formula, names)));
  }
  // Items are added in the order of sets_, so a combo index is also an index into sets_. With no
  // covariables, index 2 is the passive data in slot 3.
  for (const DataSetFacts& set : sets_) dataSets_->addItem(QString::fromLatin1(dataSetName(set.slot)), set.slot);
  connect(dataSets_, &QComboBox::currentIndexChanged, this, &ProjectStatusView::showDataSet);
  dataSets_->setCurrentIndex(0);
  // Adding the first item already made it current before the signal was connected, so selecting
  // index 0 again emits nothing; this call fills the fields.
  showDataSet(0);
}

void ProjectStatusView::showDataSet(int index) {
  // The combo box reports -1 when nothing is selected; the fields then keep their texts.
  if (index < 0 || static_cast<std::size_t>(index) >= sets_.size()) return;
  const DataSetTexts texts = dataSetTexts(sets_[static_cast<std::size_t>(index)]);
  accessible_->setChecked(texts.accessible);
  fields_[1]->setText(platform::displayText(texts.samples));
  fields_[2]->setText(platform::displayText(texts.variables));
  fields_[3]->setText(platform::displayText(texts.format));
  fields_[4]->setText(platform::displayPath(texts.file));
}

}  // namespace gradplot

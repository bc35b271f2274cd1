/*
 * Lays out the project's data fields, analysis and command buttons, and fills them from a computed
 * summary. showSummary() is the one way in for new values: it keeps the input, lets
 * summarizeProject() work out texts and flags, and copies these to the widgets. A click on a data
 * radio button goes to showData(), which reads the kept input again and changes only the path and
 * size fields. The command buttons are merely enabled or disabled here; their clicks are connected
 * by the view's user.
 */
#include "app/ProjectView.h"

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "help/ContextHelpMode.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gradwin {
namespace {

// Looks like an input field but only shows text; without a focus policy the Tab key passes it by.
QLineEdit* displayField() {
  auto* field = new QLineEdit;
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  return field;
}

}  // namespace

ProjectView::ProjectView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Project View"));
  // The widgets start without a parent; adding them to the layouts below hands them to their group
  // boxes, which then own them.
  species_ = new QRadioButton(tr("Species"));
  environment_ = new QRadioButton(tr("Environment"));
  covariables_ = new QRadioButton(tr("Covariables"));
  // The group belongs to the view and keeps exactly one of its radio buttons checked once a choice
  // is made.
  auto* choice = new QButtonGroup(this);
  for (auto* button : {species_, environment_, covariables_}) choice->addButton(button);
  path_ = displayField();
  samples_ = displayField();
  variables_ = displayField();
  analysis_ = displayField();
  forward_ = new QCheckBox(tr("Forward selection"));
  permutation_ = new QCheckBox(tr("Permutation test:"));
  // Mouse clicks pass through these two boxes, so a click cannot change what they report about the
  // project.
  for (auto* box : {forward_, permutation_}) box->setAttribute(Qt::WA_TransparentForMouseEvents);
  list_ = new QListWidget;
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  options_ = new QPushButton(tr("&Options..."));
  analyze_ = new QPushButton(tr("&Analyze..."));
  grapher_ = new QPushButton(tr("&GradPlot..."));
  help_ = new QPushButton(tr("&Help"));
  saveLog_ = new QPushButton(tr("&Save log..."));
  fsSummary_ = new QPushButton(tr("&FS summary"));

  auto* data = new QGroupBox(tr("Input Data"));
  auto* dataLayout = new QFormLayout(data);
  auto* radios = new QHBoxLayout;
  for (auto* button : {species_, environment_, covariables_}) radios->addWidget(button);
  dataLayout->addRow(tr("Data: "), radios);
  dataLayout->addRow(tr("Path:"), path_);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel(tr("Samples: ")));
  sizes->addWidget(samples_);
  sizes->addWidget(new QLabel(tr("Variables: ")));
  sizes->addWidget(variables_);
  dataLayout->addRow(sizes);

  auto* analysisBox = new QGroupBox(tr("Analysis"));
  auto* analysisLayout = new QGridLayout(analysisBox);
  analysisLayout->addWidget(new QLabel(tr("Type: ")), 0, 0);
  analysisLayout->addWidget(analysis_, 0, 1);
  analysisLayout->addWidget(forward_, 1, 0, 1, 2);
  analysisLayout->addWidget(permutation_, 2, 0, 1, 2);
  analysisLayout->addWidget(new QLabel(tr("Other options:")), 3, 0, 1, 2);
  analysisLayout->addWidget(list_, 4, 0, 1, 2);

  auto* commands = new QGroupBox(tr("Commands"));
  auto* commandLayout = new QVBoxLayout(commands);
  for (auto* button : {options_, analyze_, grapher_, help_, saveLog_, fsSummary_}) commandLayout->addWidget(button);
  commandLayout->addStretch();

  auto* lower = new QHBoxLayout;
  lower->addWidget(analysisBox, 1);
  lower->addWidget(commands);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(data);
  layout->addLayout(lower);

  const std::pair<QWidget*, int> helpContexts[] = {{data, 1171},       {species_, 1173}, {environment_, 1174}, {covariables_, 1175},
                   {path_, 1176},      {samples_, 1177}, {variables_, 1178},   {analysisBox, 1179},
                   {analysis_, 1180},  {forward_, 1181}, {permutation_, 1182}, {list_, 1183},
                   {commands, 1184},   {options_, 1185}, {analyze_, 1186},     {grapher_, 1187},
                   {help_, 1188},      {saveLog_, 1189}, {fsSummary_, 1190}};
  for (const auto& [control, context] : helpContexts) platform::ContextHelpMode::setContext(control, context);

  // clicked() comes from the user's action and not from setChecked(), so showSummary() can select
  // Species without running showData().
  connect(species_, &QRadioButton::clicked, this, [this] { showData(DataChoice::Species); });
  connect(environment_, &QRadioButton::clicked, this, [this] { showData(DataChoice::Environment); });
  connect(covariables_, &QRadioButton::clicked, this, [this] { showData(DataChoice::Covariables); });
  // Starts from an empty project, so that the fields have defined texts and the analyze, grapher
  // and summary buttons are disabled until real values arrive.
  showSummary(ProjectSummaryInput{}, GrapherLimits{});
}

// The input is copied because a later click on a radio button needs its counts, long after the
// caller's object may be gone.
void ProjectView::showSummary(const ProjectSummaryInput& input, const GrapherLimits& limits) {
  input_ = input;
  summary_ = summarizeProject(input, limits);
  forward_->setChecked(summary_.forwardSelection);
  permutation_->setChecked(summary_.permutationTest);
  // The summary carries the species fields, so the selection goes back to Species to match them.
  // This also leaves a radio button that the next lines may disable.
  species_->setChecked(true);
  environment_->setEnabled(summary_.environmentChoosable);
  covariables_->setEnabled(summary_.covariablesChoosable);
  path_->setText(platform::displayText(summary_.species.path));
  samples_->setText(platform::displayText(summary_.species.samples));
  variables_->setText(platform::displayText(summary_.species.variables));
  analysis_->setText(platform::displayText(summary_.analysis));
  // The list is rebuilt from nothing; without clearing, each refresh would append the same options
  // again.
  list_->clear();
  for (const auto& line : summary_.options) list_->addItem(platform::displayRow(line));
  analyze_->setEnabled(summary_.analyzeEnabled);
  grapher_->setEnabled(summary_.grapherEnabled);
  fsSummary_->setEnabled(summary_.fsSummaryEnabled);
}

// Reads input_ as the last showSummary() left it, so a choice made after a change of the project
// shows new counts only once the summary has been refreshed.
void ProjectView::showData(DataChoice choice) {
  const DataFields fields = dataFields(input_, choice);
  path_->setText(platform::displayText(fields.path));
  samples_->setText(platform::displayText(fields.samples));
  variables_->setText(platform::displayText(fields.variables));
}

}  // namespace gradwin

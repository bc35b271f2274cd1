/*
 * Builds four plot setup windows over models that know nothing of Qt: a constructor lays out the
 * controls and sets them up from the model, and accept() completes the model before closing. The
 * simple and T-value windows change the model only in accept(). The response curve window sends
 * each click to the model and redraws itself from it, while the attribute window reads its
 * controls back on every change, so in these two the model can differ from its starting state even
 * after Cancel. Button and row numbers serve directly as model indices.
 */
#include "forms/PlotSetupForms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "forms/FormParts.h"
#include "forms/settings/FormTip.h"

namespace gradplot {

namespace {

// Rows are added in entry order and not sorted, so row n of the list is entry n of the model; the
// row numbers passed back to the models depend on this.
template <typename Entry>
void Fill(QListWidget* list, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) list->addItem(platform::displayRow(e.text));
}

// Goes by the selection and not by currentRow(), because clearSelection() leaves the current item
// in place. Returns -1 when nothing is selected.
int CurrentRow(const QListWidget* list) {
  const std::vector<int> rows = SelectedRows(list);
  return rows.empty() ? -1 : rows.front();
}

}  // namespace

// The position of a button is the code the model stores, so text, tip and enabled state must share
// one index. Radio buttons exclude their siblings only, and a group box each keeps the type apart
// from the axes.
SimpleSetupForm::SimpleSetupForm(grapher::SimpleSetupDlg& model, bool showTips, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(tr("Create Simple Diagram"));
  auto* layout = new QHBoxLayout(this);
  auto* typeBox = new QGroupBox(tr("Select Type to Create"));
  auto* typeLayout = new QVBoxLayout(typeBox);
  // Indexed by type code: 3 is "Species" and 6 the triplot. kTypeCount must not exceed the length
  // of this array or of typeTips.
  const char* typeTexts[] = {"Species and environmental variables", "Species and samples",
                             "Samples and environmental variables", "Species", "Environmental variables", "Samples",
                             "Triplot (species, samples, env.variables)"};
  const char* typeTips[] = {"Creates diagram illustrating relation of species to properties of environment",
                            "Creates diagram presenting the species data table",
                            "Creates diagram presenting values of env. variables in individual samples",
                            "Creates diagram showing similarity of species in their distribution in data",
                            "Creates diagram showing relation among the explanatory (env.) variables",
                            "Creates diagram showing similarity of samples in their composition",
                            "This diagram is useful only if the size of your data is rather small"};
  for (int t = 0; t < grapher::SimpleSetupDlg::kTypeCount; ++t) {
    types_[t] = new QRadioButton(QString::fromLatin1(typeTexts[t]));
    Tip(types_[t], showTips, typeTips[t]);
    types_[t]->setEnabled(model.IsTypeEnabled(t));
    typeLayout->addWidget(types_[t]);
  }
  auto* right = new QVBoxLayout;
  auto* axesBox = new QGroupBox(tr("Ordination Axes to Plot"));
  auto* axesLayout = new QVBoxLayout(axesBox);
  const char* axesTexts[] = {"First and second", "First and third", "Second and third"};
  const char* axesTips[] = {"Plot second ordination axis in vertical direction and first axis horizontally",
                            "Plot first ordination axis in horizontal direction and third axis vertically",
                            "Plot third ordination axis horizontally against second ordination axis"};
  for (int a = 0; a < grapher::SimpleSetupDlg::kAxesCount; ++a) {
    axes_[a] = new QRadioButton(QString::fromLatin1(axesTexts[a]));
    Tip(axes_[a], showTips, axesTips[a]);
    axes_[a]->setEnabled(model.IsAxesEnabled(a));
    axesLayout->addWidget(axes_[a]);
  }
  // A negative code means no choice yet, and the box then opens with no button checked.
  if (model.itemTypes >= 0) types_[model.itemTypes]->setChecked(true);
  if (model.axes >= 0) axes_[model.axes]->setChecked(true);
  right->addWidget(axesBox);
  right->addStretch();
  right->addWidget(OkCancel(this, showTips ? tr("Close this dialog box and create the specified diagram") : QString(),
                            showTips ? tr("Close this dialog and cancel diagram creation") : QString()));
  layout->addWidget(typeBox);
  layout->addLayout(right);
}

// At most one button in each box is checked: with "Species" on, itemTypes becomes 3. A box with no
// checked button leaves the model's value as it was.
void SimpleSetupForm::accept() {
  for (int t = 0; t < grapher::SimpleSetupDlg::kTypeCount; ++t)
    if (types_[t]->isChecked()) model_.itemTypes = t;
  for (int a = 0; a < grapher::SimpleSetupDlg::kAxesCount; ++a)
    if (axes_[a]->isChecked()) model_.axes = a;
  QDialog::accept();
}

TBiplotOptionsForm::TBiplotOptionsForm(grapher::TBiplotOptionsDlg& model, bool showTips, QWidget* parent)
    : QDialog(parent),
      model_(model),
      list_(new QListWidget),
      symbols_(new QCheckBox(tr("Plot explanatory variables as symbols"))) {
  setWindowTitle(tr("T-Values Biplot Options"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(tr("Van Dobben Circles "));
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addWidget(new QLabel(tr("Plot circles for this explanatory variable:")));
  Fill(list_, model.Entries());
  // The list must be filled first, since the row is compared with its count. A row of -1, or one
  // past the end, leaves the list without a selection.
  if (model.selected >= 0 && model.selected < list_->count()) list_->setCurrentRow(model.selected);
  Tip(list_, showTips, "Select variable for which to show the Van Dobben circles");
  boxLayout->addWidget(list_);
  layout->addWidget(box);
  symbols_->setChecked(model.symbols);
  Tip(symbols_, showTips, "Environmental variables shown as symbols rather than arrows");
  layout->addWidget(symbols_);
  layout->addWidget(OkCancel(this, showTips ? tr("Click to create T-value biplot with specified options") : QString(),
                             showTips ? tr("Click to cancel diagram creation") : QString()));
}

void TBiplotOptionsForm::accept() {
  // Becomes -1 when no variable is selected, so whoever reads the model has to allow for it.
  model_.selected = CurrentRow(list_);
  model_.symbols = symbols_->isChecked();
  QDialog::accept();
}

// Fills the lists and sets the starting choices before any signal is connected, so building the
// window sends nothing to the model. The closing Show() then sets the enabled states and the
// species selection.
SpecRespForm::SpecRespForm(grapher::SpecRespDlg& model, bool showTips, QWidget* parent)
    : QDialog(parent),
      model_(model),
      env_(new QListWidget),
      axes_(new QListWidget),
      species_(new QListWidget),
      groups_(new QListWidget) {
  setWindowTitle(tr("Multiple Species Response Curves"));
  auto* layout = new QGridLayout(this);
  auto* modelBox = new QGroupBox(tr(" Response Model Type "));
  auto* modelLayout = new QVBoxLayout(modelBox);
  const char* modelTexts[] = {"&Loess smoother", "&Generalized linear model (GLM)", "Generalized &additive model (GAM)"};
  const char* modelTips[] = {"Individual species response curves are fitted using a LOESS smoother model",
                             "Individual species response curves are fitted using Generalized Linear Models",
                             "Individual species response curves fitted using Generalized Additive Models"};
  // The ids given here are the model codes, so a click on GLM, button 1, stores 1 in model_.model.
  auto* modelGroup = new QButtonGroup(this);
  for (int m = 0; m < 3; ++m) {
    models_[m] = new QRadioButton(QString::fromLatin1(modelTexts[m]));
    Tip(models_[m], showTips, modelTips[m]);
    modelGroup->addButton(models_[m], m);
    modelLayout->addWidget(models_[m]);
  }
  // Indexes the array directly, so model.model has to be 0, 1 or 2 on entry.
  models_[model.model]->setChecked(true);

  auto* predictorBox = new QGroupBox(tr(" Horizontal Axis Selection "));
  auto* predictorLayout = new QGridLayout(predictorBox);
  predictors_[0] = new QRadioButton(tr("Use &ordination axis"));
  predictors_[1] = new QRadioButton(tr("Use &environmental variable"));
  Tip(predictors_[0], showTips, "If selected, curves are fitted in respect to one selected ordination axis");
  Tip(predictors_[1], showTips, "If selected, curves are fitted in respect to one environmental variable");
  Tip(axes_, showTips, "Select here the ordination axis used as predictor");
  Tip(env_, showTips, "Specify env.variable to be predictor. Use general XY plot for other variables");
  auto* predictorGroup = new QButtonGroup(this);
  predictorGroup->addButton(predictors_[0], 0);
  predictorGroup->addButton(predictors_[1], 1);
  predictorLayout->addWidget(predictors_[0], 0, 0);
  predictorLayout->addWidget(axes_, 1, 0);
  predictorLayout->addWidget(predictors_[1], 0, 1);
  predictorLayout->addWidget(env_, 1, 1);
  Fill(axes_, model.Axes());
  Fill(env_, model.EnvironmentalVariables());

  auto* speciesBox = new QGroupBox(tr(" Species Selection "));
  auto* speciesLayout = new QGridLayout(speciesBox);
  speciesLayout->addWidget(new QLabel(tr("Species to plot:")), 0, 0);
  speciesLayout->addWidget(new QLabel(tr("Select species by group:")), 0, 1);
  speciesLayout->addWidget(species_, 1, 0);
  speciesLayout->addWidget(groups_, 1, 1);
  // Each click toggles one species, and Show() can select rows one after another. In the default
  // single-selection mode each new row would replace the last.
  species_->setSelectionMode(QAbstractItemView::MultiSelection);
  Tip(species_, showTips, "Select one or more species for which the response curves should be fitted");
  Tip(groups_, showTips, "Specify selection of species to be the members of group you select here");
  Fill(species_, model.Species());
  Fill(groups_, model.Groups());
  // Highlights the first group without applying it, because the handler that calls SelectGroup()
  // is connected further down.
  groups_->setCurrentRow(0);

  buttons_ = OkCancel(this,
                      showTips ? tr("Close the dialog box and create the XY diagram with species response curves") : QString(),
                      showTips ? tr("Cancel diagram creation") : QString());
  layout->addWidget(modelBox, 0, 0);
  layout->addWidget(predictorBox, 0, 1);
  layout->addWidget(speciesBox, 1, 0, 1, 2);
  layout->addWidget(buttons_, 2, 0, 1, 2);

  // idClicked is sent for clicks and not for setChecked(), so neither of the two button group
  // handlers needs the showing_ test that the list handlers make.
  connect(modelGroup, &QButtonGroup::idClicked, this, [this](int m) { model_.model = m; });
  connect(predictorGroup, &QButtonGroup::idClicked, this, [this](int p) {
    model_.SetPredictor(p);
    Show();
  });
  // The row goes to the model first, and the window is then redrawn from whatever the model made
  // of it.
  connect(axes_, &QListWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    model_.SelectAxis(CurrentRow(axes_));
    Show();
  });
  connect(env_, &QListWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    model_.SelectEnvironmental(CurrentRow(env_));
    Show();
  });
  connect(species_, &QListWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    model_.SelectSpecies(SelectedRows(species_));
    Show();
  });
  // A chosen group reaches the species list by way of the model: SelectGroup() takes the row, and
  // Show() then selects what SpeciesRows() returns.
  connect(groups_, &QListWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    model_.SelectGroup(CurrentRow(groups_));
    Show();
  });
  Show();
}

// The lists and buttons as the model has them; the lists' own signals are ignored meanwhile.
void SpecRespForm::Show() {
  // Changing a selection below fires itemSelectionChanged at once. Without the flag, clearing the
  // species list would send an empty selection to SelectSpecies() before the loop reads
  // SpeciesRows(), and the handlers would call Show() from inside itself.
  showing_ = true;
  const bool byAxis = model_.Predictor() == grapher::SpecRespDlg::kAxis;
  predictors_[byAxis ? 0 : 1]->setChecked(true);
  predictors_[1]->setEnabled(model_.HasEnvironmentalVariables());
  axes_->setEnabled(byAxis);
  env_->setEnabled(!byAxis && model_.HasEnvironmentalVariables());
  // These two lists are only cleared here, not set; a row the model still holds keeps the
  // highlight it has.
  if (model_.AxisRow() < 0) axes_->clearSelection();
  if (model_.EnvironmentalRow() < 0) env_->clearSelection();
  // The selection is rebuilt from nothing: with rows 1 and 4 lit and SpeciesRows() giving 4 and 6,
  // the list ends with 4 and 6. The rows must lie within the filled list, as item() returns null
  // beyond it.
  species_->clearSelection();
  for (int row : model_.SpeciesRows()) species_->item(row)->setSelected(true);
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(model_.CanAccept());
  showing_ = false;
}

void SpecRespForm::accept() {
  // Disabling OK does not stop a direct call to this public method, so the rule is tested again
  // and the window stays open when it fails.
  if (!model_.CanAccept()) return;
  model_.Apply();
  QDialog::accept();
}

AttrPlotOptionsForm::AttrPlotOptionsForm(grapher::AttrPlotOptionsDlg& model, bool showTips, QWidget* parent)
    : QDialog(parent), model_(model), tree_(new QTreeWidget) {
  using D = grapher::AttrPlotOptionsDlg;
  setWindowTitle(tr("Attribute Plot Options"));
  auto* layout = new QGridLayout(this);
  tree_->setHeaderHidden(true);
  Tip(tree_, showTips, "Select variable to show in attribute plot");
  const auto& folders = model.Folders();
  // The tree is built in the order of model.Folders(), so the positions of a folder and its leaf
  // can be handed back to the model as they are.
  for (std::size_t f = 0; f < folders.size(); ++f) {
    auto* folder = new QTreeWidgetItem(tree_, QStringList(platform::displayText(folders[f].text)));
    QFont bold = folder->font(0);
    bold.setBold(true);
    folder->setFont(0, bold);
    // Without ItemIsSelectable a folder can be opened but not selected; the leaves keep the
    // default flags.
    folder->setFlags(Qt::ItemIsEnabled);
    for (const D::Item& item : folders[f].items) {
      auto* leaf = new QTreeWidgetItem(folder, QStringList(platform::displayText(item.text)));
      if (item.bold) leaf->setFont(0, bold);
    }
  }
  if (folders.size() == 1) tree_->expandAll();
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(tr("Select variable to plot:")));
  left->addWidget(tree_);
  layout->addLayout(left, 0, 0, 3, 1);

  auto* labelBox = new QGroupBox(tr("Labelling "));
  auto* labelLayout = new QVBoxLayout(labelBox);
  const char* labelTexts[] = {"No labels", "Indices", "Labels", "Values"};
  const char* labelTips[] = {"Symbols in symbol plot will not be labelled",
                             "Symbols in symbol plot will be labelled by their indices",
                             "Symbols in symbol plot will be labelled by their names",
                             "Symbols in symbol plot will be labelled by attribute values"};
  auto* methodBox = new QGroupBox(tr("Visualization Method "));
  auto* methodLayout = new QVBoxLayout(methodBox);
  const char* methodTexts[] = {"Symbols", "Loess", "GLM", "GAM"};
  const char* methodTips[] = {"Create symbol plot (symbol size codes attribute value)",
                              "Creates contour diagram for fitted LOESS smoother model",
                              "Creates contour diagram for fitted generalized linear model (GLM)",
                              "Creates contour diagram for fitted generalized additive model (GAM)"};
  for (int i = 0; i < 4; ++i) {
    labelling_[i] = new QRadioButton(QString::fromLatin1(labelTexts[i]));
    Tip(labelling_[i], showTips, labelTips[i]);
    labelLayout->addWidget(labelling_[i]);
    methods_[i] = new QRadioButton(QString::fromLatin1(methodTexts[i]));
    Tip(methods_[i], showTips, methodTips[i]);
    methodLayout->addWidget(methods_[i]);
  }
  // Both codes index arrays of four and must be 0 to 3 on entry.
  labelling_[model.labelling]->setChecked(true);
  methods_[model.method]->setChecked(true);
  auto* addBox = new QGroupBox(tr("Additional contents "));
  auto* addLayout = new QVBoxLayout(addBox);
  const char* checkTexts[] = {"Species", "Environmental variables", "Passive variables", "Samples"};
  const char* checkTips[] = {"Adds a scatter of species symbols or arrows to the attribute plot",
                             "Adds a scatter of environmental variables to the attribute plot",
                             "Adds a scatter of passive variables to the attribute plot",
                             "Adds a scatter of sample symbols to the attribute plot"};
  for (int c = 0; c < D::kChecks; ++c) {
    checks_[c] = new QCheckBox(QString::fromLatin1(checkTexts[c]));
    Tip(checks_[c], showTips, checkTips[c]);
    addLayout->addWidget(checks_[c]);
  }
  layout->addWidget(labelBox, 0, 1);
  layout->addWidget(methodBox, 1, 1);
  layout->addWidget(addBox, 2, 1);
  buttons_ = OkCancel(this, showTips ? tr("Click OK to create attribute plot with specified properties") : QString(),
                      showTips ? tr("Cancels creation of the attribute diagram") : QString());
  layout->addWidget(buttons_, 3, 0, 1, 2);
  // Changing a choice toggles two buttons, the old one off and the new one on, so Update() runs
  // twice. It rereads all the radio buttons each time, so the order of the two signals does not
  // matter.
  for (int i = 0; i < 4; ++i) {
    connect(labelling_[i], &QRadioButton::toggled, this, [this] { Update(); });
    connect(methods_[i], &QRadioButton::toggled, this, [this] { Update(); });
  }
  // A folder has no parent item, so moving onto one leaves the model with the variable chosen
  // before. For the third leaf of the second folder the call is Select(1, 2).
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    QTreeWidgetItem* folder = current ? current->parent() : nullptr;
    if (folder) model_.Select(tree_->indexOfTopLevelItem(folder), folder->indexOfChild(current));
    Update();
  });
  Update();
}

// The controls read into the model, and the checks and OK enabled by its rules.
void AttrPlotOptionsForm::Update() {
  for (int i = 0; i < 4; ++i) {
    if (labelling_[i]->isChecked()) model_.labelling = i;
    if (methods_[i]->isChecked()) model_.method = i;
  }
  // Asked only after the loop has stored the current codes, so the answers fit what is on screen.
  // Disabling a box does not clear its tick.
  for (int c = 0; c < grapher::AttrPlotOptionsDlg::kChecks; ++c) checks_[c]->setEnabled(model_.IsCheckEnabled(c));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(model_.CanAccept());
}

void AttrPlotOptionsForm::accept() {
  Update();
  // The ticks reach the model only here; Update() passes on just the labelling and the method.
  for (int c = 0; c < grapher::AttrPlotOptionsDlg::kChecks; ++c) model_.checks[c] = checks_[c]->isChecked();
  QDialog::accept();
}

}  // namespace gradplot

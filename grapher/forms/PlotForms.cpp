/*
 * Runs the dialogs for drawing plots: axis ranges, axis labels and value transformations, and the
 * prompts a plot asks for while it is made. The two forms here copy a model's values into widgets,
 * pass some changes to the model while the user works, and call its Apply once the input on OK has
 * been accepted. The QtPlotDialogs methods build a model where one is needed, run the matching
 * form and mostly return whether it was accepted. They open the form on the calling thread, which
 * therefore has to be Qt's GUI thread.
 */
#include "forms/PlotForms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "forms/BinomialTotalForm.h"
#include "forms/ContourLevelsForm.h"
#include "forms/FormParts.h"
#include "forms/ModelForms.h"
#include "forms/PromptForms.h"
#include "models/dialogs/RescalingDlg.h"
#include "dialogs/PlainText.h"

namespace gradplot {

AxesRangeForm::AxesRangeForm(graph::plots::AxesRangeDlg& model, grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent),
      model_(model),
      messages_(messages),
      automatic_(new QRadioButton(tr("&Reset range of axes"))),
      fixed_(new QRadioButton(tr("&Use ranges specified below"))) {
  setWindowTitle(tr("Range of diagram axes"));
  automatic_->setToolTip(tr("Let GradPlot determine the range of axes based on the scores'range"));
  fixed_->setToolTip(tr("Set the range of axes to values given below, that can be modified"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(tr("RANGES "));
  auto* grid = new QGridLayout(box);
  grid->addWidget(automatic_, 0, 0, 1, 4);
  grid->addWidget(fixed_, 1, 0, 1, 4);
  // This order fixes the meaning of edits_: 0 and 1 are the horizontal limits, 2 and 3 the
  // vertical ones. The layout below takes 2 * row and 2 * row + 1, so the vertical row gets edits
  // 2 and 3, and accept() passes them in the same order.
  const float values[4] = {model.hFrom, model.hTo, model.vFrom, model.vTo};
  const char* tips[4] = {"Specify here the minimum value on horizontal axis",
                         "Specify here the maximum value on horizontal axis",
                         "Specify here the minimum value on vertical axis",
                         "Specify here the maximum value on vertical axis"};
  for (int i = 0; i < 4; ++i) {
    edits_[i] = new QLineEdit(platform::displayText(graph::plots::LimitText(values[i])));
    edits_[i]->setToolTip(tr(tips[i]));
  }
  const char* axes[2] = {"Horizontal axis", "Vertical axis"};
  for (int row = 0; row < 2; ++row) {
    grid->addWidget(new QLabel(tr(axes[row])), 2 + row, 0);
    grid->addWidget(new QLabel(tr("From: ")), 2 + row, 1);
    grid->addWidget(edits_[2 * row], 2 + row, 2);
    grid->addWidget(new QLabel(tr("To: ")), 2 + row, 3);
    grid->addWidget(edits_[2 * row + 1], 2 + row, 4);
  }
  layout->addWidget(box);
  (model.radio == 1 ? fixed_ : automatic_)->setChecked(true);
  // Watching one button is enough: the two share a parent and exclude each other, so a switch
  // either way toggles this one. The connection is made after the initial check, and the call of
  // Enable() at the end sets the starting state.
  connect(automatic_, &QRadioButton::toggled, this, [this] { Enable(); });
  auto* buttons = OkCancel(this);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click Ok button to apply the selected options"));
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Leave this dialog without changing the axes range of the diagram"));
  layout->addWidget(buttons);
  Enable();
}

void AxesRangeForm::Enable() {
  // The radio value must be in the model before EditsEnabled() is asked, because the model is what
  // decides whether the limits can be edited.
  model_.radio = fixed_->isChecked() ? 1 : 0;
  for (QLineEdit* edit : edits_) edit->setEnabled(model_.EditsEnabled());
}

void AxesRangeForm::accept() {
  Enable();
  if (auto problem = model_.Exchange(platform::bytesOf(edits_[0]->text()), platform::bytesOf(edits_[1]->text()), platform::bytesOf(edits_[2]->text()),
                                     platform::bytesOf(edits_[3]->text()))) {
    messages_.Show(problem->message, grapher::UserMessages::Icon::Exclamation, problem->helpId);
    // The problem names its field by a control number. Subtracting the first number gives the
    // index in edits_, so kHorizontalFrom + 2 puts the focus on the vertical minimum. The numbers
    // have to run on in the order of edits_.
    edits_[problem->focus - graph::plots::AxesRangeDlg::kHorizontalFrom]->setFocus();
    return;
  }
  model_.Apply();
  QDialog::accept();
}

// Builds three similar groups, for the horizontal axis, the vertical axis and the attribute. The
// first two have an editable label, while the attribute just shows its name. The index of a group
// is also its index in the model's variables.
LblAndTransForm::LblAndTransForm(graph::plots::LblAndTransDlg& model, grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages) {
  using D = graph::plots::LblAndTransDlg;
  setWindowTitle(tr("Labels and Transformations"));
  auto* layout = new QVBoxLayout(this);
  const char* titles[3] = {"Horizontal Axis", "Vertical Axis", "Attribute "};
  const char* names[4] = {"None", "LOG(x+C)", "EXP(x)-C", "x ^ C"};
  const char* radioTips[4] = {"Do not transform the values", "Log transform the values, using also C value given below",
                              "Exponential transformation, then subtract C value specified below",
                              "Power-transform the values, using exponent value C, specified below"};
  for (int which = 0; which < 3; ++which) {
    const D::Variable& v = model.variables[which];
    auto* box = new QGroupBox(tr(titles[which]));
    auto* grid = new QGridLayout(box);
    int row = 0;
    if (which < 2) {
      show_[which] = new QCheckBox(tr("Show label"));
      show_[which]->setChecked((which == 0 ? model.showX : model.showY) == 1);
      show_[which]->setToolTip(tr(which == 0 ? "Display label for horizontal axis" : "Display label for vertical axis"));
      labels_[which] = new QLineEdit(platform::displayText(which == 0 ? model.xLabel : model.yLabel));
      labels_[which]->setToolTip(
          tr(which == 0 ? "Text of horizontal axis label to show" : "Text of vertical axis label to show"));
      const bool enabled = model.LabelEnabled(static_cast<D::Which>(which));
      show_[which]->setEnabled(enabled);
      labels_[which]->setEnabled(enabled);
      // The row counter moves on after the label line, so the transformations land in row 1 and
      // the constant with the jitter box in row 2. The attribute branch advances it in the same
      // way.
      grid->addWidget(show_[which], row, 0);
      grid->addWidget(new QLabel(tr("Label:")), row, 1);
      grid->addWidget(labels_[which], row++, 2, 1, 3);
    } else {
      auto* name = platform::plainLabel(platform::displayText(model.attributeName));
      name->setToolTip(tr("Shows (non-modifiable) name of concerned attribute variable, if appropriate"));
      grid->addWidget(new QLabel(tr("Attribute name:")), row, 0);
      grid->addWidget(name, row++, 1, 1, 4);
    }
    grid->addWidget(new QLabel(tr("TRANSFORM: ")), row, 0);
    auto* group = new QButtonGroup(this);
    for (int t = 0; t < 4; ++t) {
      radios_[which][t] = new QRadioButton(tr(names[t]));
      radios_[which][t]->setToolTip(tr(radioTips[t]));
      // A variable without values offers no transformation at all, and the exponential one also
      // needs the model's consent for that variable.
      radios_[which][t]->setEnabled(v.HasValues() && (t != D::kExp || model.ExpAllowed(static_cast<D::Which>(which))));
      // The button's id is the transformation number that Choose hands to the model, so the order
      // of names and radioTips has to follow the model's numbering.
      group->addButton(radios_[which][t], t);
      grid->addWidget(radios_[which][t], row, 1 + t);
    }
    // A negative number means no button is checked at the start.
    if (v.transform >= 0) radios_[which][v.transform]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this, which](int t) { Choose(which, t); });
    ++row;
    captions_[which] = platform::plainLabel(platform::displayText(v.constantCaption));
    constants_[which] = new QLineEdit(platform::displayText(v.constantText));
    constants_[which]->setToolTip(tr("Constant parameter used in optional transformations as specified above"));
    // textEdited is sent for the user's typing but not for setText, so when Choose replaces the
    // constant, TypeConstant does not run.
    connect(constants_[which], &QLineEdit::textEdited, this, [this, which](const QString& text) {
      TypeConstant(which, text);
    });
    jitter_[which] = new QCheckBox(tr("Jitter values"));
    jitter_[which]->setToolTip(tr("Randomly jitter values by small extent to prevent absolute overlap of symbols"));
    for (QWidget* w : std::initializer_list<QWidget*>{captions_[which], constants_[which], jitter_[which]})
      w->setEnabled(v.HasValues());
    grid->addWidget(captions_[which], row, 0, 1, 2);
    grid->addWidget(constants_[which], row, 2);
    grid->addWidget(jitter_[which], row, 3, 1, 2);
    layout->addWidget(box);
  }
  auto* buttons = OkCancel(this);
  buttons->button(QDialogButtonBox::Ok)
      ->setToolTip(tr("Continue with diagram creation using specified labelling and transform options"));
  layout->addWidget(buttons);
}

// A label the model has no title to propose from keeps what the user typed.
void LblAndTransForm::Choose(int which, int transform) {
  // The typed labels are saved first, because ShowLabels writes both fields back from the model;
  // without this step, text typed since the last exchange would be lost.
  TakeLabels();
  model_.ChooseTransform(static_cast<graph::plots::LblAndTransDlg::Which>(which), transform);
  const auto& v = model_.variables[which];
  captions_[which]->setText(platform::displayText(v.constantCaption));
  constants_[which]->setText(platform::displayText(v.constantText));
  ShowLabels();
}

// Works like Choose, with the labels taken before and shown after, but leaves the constant field
// alone, so the cursor stays where the user is typing.
void LblAndTransForm::TypeConstant(int which, const QString& text) {
  TakeLabels();
  model_.TypeConstant(static_cast<graph::plots::LblAndTransDlg::Which>(which), platform::bytesOf(text));
  ShowLabels();
}

void LblAndTransForm::TakeLabels() {
  model_.xLabel = platform::bytesOf(labels_[0]->text());
  model_.yLabel = platform::bytesOf(labels_[1]->text());
}

void LblAndTransForm::ShowLabels() {
  labels_[0]->setText(platform::displayText(model_.xLabel));
  labels_[1]->setText(platform::displayText(model_.yLabel));
}

void LblAndTransForm::accept() {
  // Constants and jitter are collected for all three variables, including those whose fields are
  // disabled. The transformations are not read here, since Choose stored them at each click.
  for (int which = 0; which < 3; ++which) {
    model_.variables[which].constantText = platform::bytesOf(constants_[which]->text());
    model_.variables[which].jitter = jitter_[which]->isChecked();
  }
  model_.showX = show_[0]->isChecked() ? 1 : 0;
  model_.showY = show_[1]->isChecked() ? 1 : 0;
  TakeLabels();
  // A problem moves the focus to the constant of the variable concerned and keeps the window open.
  // The model then already holds the entered texts, but Apply has not run, and the next OK
  // collects them again.
  if (auto problem = model_.Validate()) {
    messages_.Show(problem->message, grapher::UserMessages::Icon::Exclamation, problem->helpId);
    constants_[problem->which]->setFocus();
    return;
  }
  model_.Apply();
  QDialog::accept();
}

bool QtPlotDialogs::LabelsAndTransformations(graph::PlotContents& contents, bool horizontal, bool vertical,
                                             const std::string& attributeName, std::vector<float>* x,
                                             std::vector<float>* y, std::vector<float>* attribute, bool noJitter) {
  // The model lives just for this call and is declared before the form, so the form, which holds a
  // reference to it, is destroyed first.
  graph::plots::LblAndTransDlg model(contents, horizontal, vertical, attributeName, x, y, attribute, noJitter);
  LblAndTransForm form(model, messages_, parent_);
  return form.exec() == QDialog::Accepted;
}

// True means that the form accepted the factors and called the model's Apply; on Cancel the form
// skips Apply and the result is false.
bool QtPlotDialogs::ApproveRescaling(grapher::ScoresBag& species, grapher::ScoresBag& samples,
                                     grapher::ScoresBag& explanatory) {
  models::RescalingDlg model(species, samples, explanatory);
  RescalingForm form(model, messages_, parent_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotDialogs::EditValue(grapher::EditFloatDlg& prompt) {
  EditFloatForm form(prompt, parent_);
  return form.exec() == QDialog::Accepted;
}

bool QtPlotDialogs::ChooseBinomialTotal(models::BinomialTotalDlg& dialog) {
  BinomialTotalForm form(dialog, messages_, showTips_, parent_);
  return form.exec() == QDialog::Accepted;
}

// The dialog's result is dropped, so the caller cannot tell OK from Cancel here and has to go by
// the state of the object it passed in.
void QtPlotDialogs::ApproveContourLevels(models::ContourLevelsDlg& dialog) {
  ContourLevelsForm form(dialog, messages_, showTips_, parent_);
  form.exec();
}

}  // namespace gradplot

/*
 * Builds the widgets of the settings pages and ties each one to a field of its page model. The
 * helpers at the top make a control, fill it from the field and write each user edit straight
 * back, numbers as the raw text typed. The controls keep references into the model, so the model
 * must outlive its form. Where one choice governs other controls, the field is updated first and
 * Refresh() then sets the others from the model.
 */
#include "forms/settings/SettingsPageForms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms/settings/FormTip.h"
#include "forms/settings/SpinEdit.h"
#include "graph/pages/PageText.h"

namespace gradplot {
namespace {

// The lambda holds the field by reference and writes it on every toggle, so the field must live as
// long as the box. Callers that need a further reaction connect their own slot afterwards; Qt runs
// slots in the order of connection, so they find the field already updated.
QCheckBox* Check(QWidget* parent, const char* text, bool& field, bool showTips, const char* tip) {
  auto* box = new QCheckBox(QObject::tr(text), parent);
  box->setChecked(field);
  Tip(box, showTips, tip);
  QObject::connect(box, &QCheckBox::toggled, parent, [&field](bool on) { field = on; });
  return box;
}

QLineEdit* Edit(QWidget* parent, std::string& field, bool showTips, const char* tip, int maxLength = 32767) {
  auto* edit = new QLineEdit(QString::fromStdString(field), parent);
  edit->setMaxLength(maxLength);
  // Wide enough for about nine digits; longer text scrolls within the edit.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
  Tip(edit, showTips, tip);
  // textEdited comes from the user's typing and not from setText(), so filling the edit by program
  // does not write the field. The text is stored unchecked.
  QObject::connect(edit, &QLineEdit::textEdited, parent, [&field](const QString& text) { field = text.toStdString(); });
  return edit;
}

// An integer edit whose arrows step the value within lo..hi.
SpinEdit* IntSpin(QWidget* parent, std::string& field, int lo, int hi, bool showTips, const char* tip) {
  // The limits bind the arrows only. Typed text goes into the field as it stands, even when it is
  // out of range or no number.
  auto* spin = new SpinEdit(parent);
  spin->SetText(field);
  spin->SetEditWidth(5);
  Tip(spin->Edit(), showTips, tip);
  spin->typed = [&field](const std::string& text) { field = text; };
  spin->stepped = [spin, &field, lo, hi](int step) {
    // atoi gives 0 for empty or non-numeric text, so with limits 5..100 a step up from an empty
    // field gives clamp(1, 5, 100) = 5, and a step up from 100 stays at 100.
    const int next = std::clamp(std::atoi(field.c_str()) + step, lo, hi);
    field = std::to_string(next);
    spin->SetText(field);
  };
  return spin;
}

// A real edit whose arrows step its spin position (value / unit within lo..hi).
SpinEdit* RealSpin(QWidget* parent, std::string& field, double unit, int lo, int hi, const char* format,
                   bool showTips, const char* tip, int maxLength = 32767) {
  // The limits count units, not values: a unit of 0.1 with limits 0..100 lets the arrows reach 0.0
  // to 10.0. The format pointer is kept by the lambda, so it must point to lasting text such as a
  // literal.
  auto* spin = new SpinEdit(parent);
  spin->SetEditWidth(6);
  spin->Edit()->setMaxLength(maxLength);
  spin->SetText(field);
  Tip(spin->Edit(), showTips, tip);
  spin->typed = [&field](const std::string& text) { field = text; };
  spin->stepped = [spin, &field, unit, lo, hi, format](int step) {
    // StepEdit may return no text; the field and the edit then stay as they are.
    if (const auto text = graph::StepEdit(field, step, unit, lo, hi, format)) {
      field = *text;
      spin->SetText(field);
    }
  };
  return spin;
}

// A group of radio buttons over an int field: button i stands for value i.
QButtonGroup* Radios(QGroupBox* box, QLayout* layout, std::initializer_list<const char*> texts, int& field,
                     bool showTips, std::initializer_list<const char*> tips) {
  // The position of a text in the list is the value stored, so reordering the texts changes the
  // meaning of the field.
  auto* group = new QButtonGroup(box);
  int id = 0;
  auto tip = tips.begin();
  for (const char* text : texts) {
    auto* radio = new QRadioButton(QObject::tr(text), box);
    // The list of tips may be shorter than the list of texts; the remaining buttons then get none.
    if (tip != tips.end()) Tip(radio, showTips, *tip++);
    group->addButton(radio, id++);
    layout->addWidget(radio);
  }
  // A field outside the range of ids finds no button, so nothing is checked and the field keeps
  // its value until the user clicks.
  if (QAbstractButton* chosen = group->button(field)) chosen->setChecked(true);
  // idClicked is sent for clicks and not for setChecked(), so checking a button by program leaves
  // the field alone.
  QObject::connect(group, &QButtonGroup::idClicked, box, [&field](int chosenId) { field = chosenId; });
  return group;
}

// Setting the layout moves the widgets already in it under the box, whatever parent they were made
// with. A layout can therefore be filled before or after this call.
QGroupBox* Group(QWidget* parent, const char* title, QLayout* layout) {
  auto* box = new QGroupBox(QObject::tr(title), parent);
  box->setLayout(layout);
  return box;
}

// A label's mnemonic moves the focus to the widget after it.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  QLabel* label = nullptr;
  for (QWidget* w : widgets) {
    if (label) {
      // A spin edit is a composite, so the focus has to go to the line edit inside it.
      auto* spin = dynamic_cast<SpinEdit*>(w);
      label->setBuddy(spin ? spin->Edit() : w);
    }
    // Null unless this widget is a label, so a label is paired with the very next widget only. In
    // label, spin, label, spin each label gets its own spin.
    label = qobject_cast<QLabel*>(w);
    row->addWidget(w);
  }
  // Takes up the spare width, so the widgets stay together at the left.
  row->addStretch();
  return row;
}

QLabel* Label(QWidget* parent, const char* text) { return new QLabel(QObject::tr(text), parent); }

// The index is the stored family value, 0 for Gaussian up to 4 for gamma with log link; texts and
// tips must keep the same order.
const char* const kFamilyTexts[] = {" Ga&ussian", " &Binomial", " &Poisson", " &Gamma with inverse link",
                                    " Gamma with l&og link"};
const char* const kFamilyTips[] = {"Assume Gaussian (Normal) distribution for the response variable",
                                   "Appropriate for presences/absences or for counts out of fixed total",
                                   "Appropriate for counts or for subjectively estimated percentages",
                                   "Appropriate for measurements expressed as ratios",
                                   "Appropriate for measurements of weight, size, length"};

QGroupBox* FamilyGroup(QWidget* parent, int& family, bool showTips) {
  auto* layout = new QVBoxLayout;
  // The box must exist before Radios() is called, since it becomes the parent of the buttons and
  // of their group.
  auto* box = Group(parent, "Distribution", layout);
  // Radios() takes initializer lists, to which an array does not convert, so the elements are
  // written out. A further family must be added here as well as in both arrays.
  Radios(box, layout, {kFamilyTexts[0], kFamilyTexts[1], kFamilyTexts[2], kFamilyTexts[3], kFamilyTexts[4]}, family,
         showTips, {kFamilyTips[0], kFamilyTips[1], kFamilyTips[2], kFamilyTips[3], kFamilyTips[4]});
  return box;
}

QGroupBox* BinomialGroup(QWidget* parent, int& mode, bool showTips) {
  auto* layout = new QVBoxLayout;
  auto* box = Group(parent, "Binomial Total Settings", layout);
  // Stores 0 to binarize, 1 to use the maximum and 2 to ask for the total.
  Radios(box, layout, {"Bi&narize response (Bernoulli)", "Use ma&ximum value", "As&k for total value"}, mode, showTips,
         {"Appropriate for binary data or to temporarily binarize quantitative ones",
          "Largest value in the response will be used as total value for all observations",
          "You will be asked for the total value(s)"});
  return box;
}

}  // namespace

// The check boxes and integer spins write directly into p, while the tension edit and Refresh() go
// through page_, which is the same object.
Properties1Form::Properties1Form(graph::PropertiesPage1& p, bool showTips, QWidget* parent)
    : QWidget(parent), page_(p) {
  auto* creation = new QVBoxLayout;
  creation->addWidget(Check(this, "&Clone diagram on re-plot or change of axes range", p.cloneOnReplot, showTips,
                            "Creates additional graph if range of axes changed or Recreate graph selected"));
  creation->addWidget(Check(this, "Display &Transformation and Labelling dialog on diagram creation", p.transformDlg,
                            showTips, "Allow to transform plotted variables (for XY[Z] diagrams) and specify labels"));
  creation->addWidget(Check(this, "&Offer approval of regression model settings before fitting the model",
                            p.approveModelSettings, showTips,
                            "Fine-tune regression model specification before each model fitting"));
  creation->addWidget(Check(this, "&Show summary of each fitted regression model", p.showModelSummary, showTips,
                            "Show dialog providing summary of fitted regression model"));
  creation->addWidget(Check(this, "&Rescale sample or species scores to optimality", p.rescaleScores, showTips,
                            "Rescale species if plotted alone and scaling focused on samples,and vice versa"));
  creation->addWidget(Check(this, "S&how rescaling coefficients for composite ordination diagrams",
                            p.showRescalingCoefs, showTips,
                            "Display dialog allowing change of scalings used if e.g. biplot is created."));
  creation->addWidget(Check(this, "Adjust graph aspect ratio by banking to &45 degrees (for XY diagrams)", p.banking45,
                            showTips, "Suggest XY[Z] diagram aspect ratio based on Banking to 45 degrees algorithm"));
  auto* curves = new QVBoxLayout;
  curves->addWidget(Check(this, "&Limit range of fitted values by extent of response variable", p.limitFittedRange,
                          showTips, "Predicted values beyond range of original response variable are replaced"));
  curves->addWidget(Check(this, "Plot also the e&xtrapolated values of response", p.plotExtrapolated, showTips,
                          "Plot predicted response values also outside the exact range of predictor(s)"));
  curves->addWidget(Check(this, "A&pprove levels of contour plots", p.approveContourLevels, showTips,
                          "Display suggested response value levels for contour plots to allow modification"));
  // The arrows keep the resolution within 5..100 points.
  curves->addLayout(Row({Label(this, "Plotting resolution for &fitted curves and surfaces:"),
                         IntSpin(this, p.resolution, 5, 100, showTips,
                                 "Number of estimation points for fitted curve in XY diagram, grid side for XYZ")}));
  smoothing_ = Check(this, "&Apply additional smoothing of contour lines", p.smoothing, showTips,
                     "Estimated contour lines are additionally smoothed");
  curves->addWidget(smoothing_);
  expansion_ = IntSpin(this, p.expansion, 2, 5, showTips, "Multiplication factor for number of points defined in smoothed curve");
  // Built by hand and not with RealSpin(), because the page itself maps the tension to spin
  // positions and back.
  tension_ = new SpinEdit(this);
  tension_->SetEditWidth(5);
  tension_->SetText(p.tension);
  Tip(tension_->Edit(), showTips, "Smoothness (and imprecision) of curve replacing originally estimated contour");
  tension_->typed = [this](const std::string& text) { page_.tension = text; };
  tension_->stepped = [this](int step) {
    // The position is worked out afresh from the current text at each step, so the arrows follow
    // what was typed. Text that yields no position starts from the lowest one.
    const int position = page_.TensionSpinPosition().value_or(graph::PropertiesPage1::kTensionSpinMin);
    // Without a result the step is dropped, and the model and the edit still agree.
    if (const auto text = page_.StepTension(position, step)) {
      page_.tension = *text;
      tension_->SetText(*text);
    }
  };
  curves->addLayout(Row({Label(this, "Expansion ratio: "), expansion_, Label(this, "Tension: "), tension_}));
  // Connected after the slot made in Check(), so page_.smoothing already has the new value when
  // Refresh() reads it.
  connect(smoothing_, &QCheckBox::toggled, this, [this] { Refresh(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Group(this, "Diagram Creation", creation));
  layout->addWidget(Group(this, "Response Curves and Surfaces", curves));
  layout->addStretch();
  // Needed once here, because toggled was not yet connected when the box got its first state.
  Refresh();
}

// Disabling only greys the two edits; their texts stay in the page and come back unchanged when
// smoothing is switched on again.
void Properties1Form::Refresh() {
  expansion_->setEnabled(page_.smoothing);
  tension_->setEnabled(page_.smoothing);
}

// Keeps no reference to the page as a member, because no control here depends on another; the
// references held by the helpers' lambdas are enough.
Properties2Form::Properties2Form(graph::PropertiesPage2& p, bool showTips, QWidget* parent) : QWidget(parent) {
  auto* symbols = new QGridLayout;
  symbols->addWidget(Label(this, "Symbols size in attribute plots    From:"), 0, 0);
  // Positions 1..10000 of 0.0001 each let the arrows run from 0.0001 to 1.0000, the whole plot
  // size.
  symbols->addWidget(RealSpin(this, p.sizeMin, 0.0001, 1, 10000, "%.4f", showTips,
                              "Lower limit of symbols size in symbol attribute plots (1.00 is whole plot size)"), 0, 1);
  symbols->addWidget(Label(this, "To:"), 0, 2);
  symbols->addWidget(RealSpin(this, p.sizeMax, 0.0001, 1, 10000, "%.4f", showTips,
                              "Upper limit of symbols size in symbol attribute plots (1.00 is whole plot size)"), 0, 3);
  auto* zeroRow = new QHBoxLayout;
  auto* zeroBox = Group(this, "Symbols with zero value shown as: ", zeroRow);
  // Stores 0 for normal, 1 for hidden and 2 for a cross.
  Radios(zeroBox, zeroRow, {"Normal", "Hidden", "Cross"}, p.zeroSymbols, showTips,
         {"Do not distinguish zero values in symbol-based attribute plots",
          "Do not show zero values in symbol attribute plots (if all values non-negative)",
          "Show zero values in symbol attribute plots as crosses (if no negative values)"});
  symbols->addWidget(zeroBox, 1, 0, 1, 4);
  symbols->addWidget(Check(this, "Attribute value is proportional to symbol diameter, not to its area", p.symbolDiameter,
                           showTips, "Symbol diameter proportional to attribute, if checked; symbol area otherwise"),
                     2, 0, 1, 4);

  auto* ticks = new QGridLayout;
  ticks->addWidget(Label(this, "On outer side:"), 0, 0);
  // The arrows reach 0.0 to 10.0 percent here, but 0.0 to 100.0 for the inner side, whose upper
  // limit is 1000 positions. Both edits take at most 15 characters.
  ticks->addWidget(RealSpin(this, p.outerTick, 0.1, 0, 100, "%.1f", showTips,
                            "Relative length of outward pointing tickmarks (100 is whole diagram size)", 15), 0, 1);
  ticks->addWidget(Label(this, "%"), 0, 2);
  ticks->addWidget(Label(this, "On inner side:"), 1, 0);
  ticks->addWidget(RealSpin(this, p.innerTick, 0.1, 0, 1000, "%.1f", showTips,
                            "Relative length of inward-directed tickmarks (value >10 induces grid display)", 15), 1, 1);
  ticks->addWidget(Label(this, "%"), 1, 2);
  ticks->addWidget(Check(this, "All tickmarks with labels", p.allTicksLabelled, showTips,
                         "Every tickmarks is accompanied by a value label (not only min, max, and zero)"), 2, 0, 1, 3);
  ticks->addWidget(Check(this, "Labels on vertical axis are rotated by 90 degrees", p.rotateVertLabels, showTips,
                         "Labels of vertical axis are rotated by 90 degrees counter-clockwise"), 3, 0, 1, 3);
  // The empty fourth column takes the spare width, so the edits and their percent signs stay
  // beside the labels.
  ticks->setColumnStretch(3, 1);

  auto* axes = new QGridLayout;
  axes->addWidget(Label(this, "Relative horizontal space reserved for vertical axis:"), 0, 0);
  // The arrows move in whole percents from 2 to 25, here and for the horizontal axis below.
  axes->addWidget(IntSpin(this, p.vertAxisSpace, 2, 25, showTips, "Relative hor. extent reserved for vertical axis (as percentage of plot size)"), 0, 1);
  axes->addWidget(Label(this, "%"), 0, 2);
  axes->addWidget(Label(this, "Relative vertical space reserved for horizontal axis:"), 1, 0);
  axes->addWidget(IntSpin(this, p.horzAxisSpace, 2, 25, showTips, "Relative vert.extent reserved for horizontal axis (as percentage of plot size)"), 1, 1);
  axes->addWidget(Label(this, "%"), 1, 2);

  auto* margins = new QGridLayout;
  // The array is local, but it only holds pointers to the page's strings. IntSpin() binds to the
  // strings themselves, so nothing refers to the array once the constructor ends.
  const std::pair<const char*, std::string*> kMargins[] = {
      {"Left:", &p.marginLeft}, {"Right:", &p.marginRight}, {"Top:", &p.marginTop}, {"Bottom:", &p.marginBottom}};
  static const char* const kTips[] = {"Relative percentage of plot size skipped on plot left edge",
                                      "Relative percentage of plot size skipped on plot right edge",
                                      "Relative percentage of plot size skipped on plot top edge",
                                      "Relative percentage of plot size skipped on plot bottom edge"};
  for (int i = 0; i < 4; ++i) {
    // Two margins to a row, three columns each for label, edit and percent sign: i = 1 starts at
    // row 0, column 3, and i = 2 at row 1, column 0.
    margins->addWidget(Label(this, kMargins[i].first), i / 2, (i % 2) * 3);
    margins->addWidget(IntSpin(this, *kMargins[i].second, 0, 50, showTips, kTips[i]), i / 2, (i % 2) * 3 + 1);
    margins->addWidget(Label(this, "%"), i / 2, (i % 2) * 3 + 2);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Group(this, "Symbol Plots", symbols));
  layout->addWidget(Group(this, "Axes Tickmarks", ticks));
  layout->addWidget(Group(this, "Axes Layout", axes));
  layout->addWidget(Group(this, "Extent of Outer Graph Margins", margins));
  layout->addStretch();
}

// The page decides which controls are usable; the form only asks it again after a change of the
// selection box or of the method.
GlmPageForm::GlmPageForm(graph::GlmOptionsPage& p, bool showTips, QWidget* parent) : QWidget(parent), page_(p) {
  auto* degreeLayout = new QVBoxLayout;
  auto* degree = Group(this, "Degree", degreeLayout);
  // The stored index is one less than the degree: 0 for linear, 1 for quadratic, 2 for cubic.
  Radios(degree, degreeLayout, {" &Linear", " &Quadratic", " &Cubic"}, p.degreeIndex, showTips,
         {"Fit the simplest linear model (e.g. Y=b0+b1*X if single predictor)",
          "Fit second-order polynomial (e.g. Y=b0+b1*X+b2*X^2 if single predictor)",
          "Fit third-order polynomial (e.g. Y=b0+b1*X+b2*X^2+b3*X^3 if single predictor)"});
  auto* other = new QVBoxLayout;
  interaction_ = Check(this, "Fit with &interaction terms", p.interaction, showTips,
                       "Add interaction terms to model with two predictors and at least quadratic form");
  other->addWidget(interaction_);
  QCheckBox* selection = Check(this, "Use &stepwise selection", p.selection, showTips,
                               "Use one of the two available methods to select complexity of model terms");
  other->addWidget(selection);
  auto* methodBox = new QWidget(this);
  auto* methodLayout = new QVBoxLayout(methodBox);
  // The left margin indents the method choice, to show that it belongs to the stepwise box above.
  methodLayout->setContentsMargins(16, 0, 0, 0);
  // The page keeps the method as a bool, so the buttons are made here instead of with Radios(),
  // which needs an int field. Id 0 stands for F and id 1 for AIC.
  int methodIndex = p.aic ? 1 : 0;
  method_ = new QButtonGroup(this);
  for (auto [id, text, tip] : {std::tuple{0, "Use &F statistics", "Stepwise selection is based on significance level of F-like statistics"},
                               std::tuple{1, "Use &AIC statistics", "Stepwise selection based on the Akaike Information Criterion statistics"}}) {
    auto* radio = new QRadioButton(tr(text), methodBox);
    Tip(radio, showTips, tip);
    radio->setChecked(id == methodIndex);
    method_->addButton(radio, id);
    methodLayout->addWidget(radio);
  }
  connect(method_, &QButtonGroup::idClicked, this, [this](int id) {
    // The field is set before Refresh(), which asks the page whether the threshold applies to the
    // method just chosen.
    page_.aic = id == 1;
    Refresh();
  });
  threshold_ = Edit(this, p.threshold, showTips, "Max.value of Type I Error considered permissible for null hypothesis rejection");
  methodLayout->addLayout(Row({Label(methodBox, "Threshold to enter:"), threshold_}));
  other->addWidget(methodBox);
  // Runs after the slot from Check(), so the page already knows the new selection state.
  connect(selection, &QCheckBox::toggled, this, [this] { Refresh(); });

  auto* grid = new QGridLayout(this);
  grid->addWidget(degree, 0, 0);
  grid->addWidget(FamilyGroup(this, p.family, showTips), 0, 1);
  grid->addWidget(BinomialGroup(this, p.binomialMode, showTips), 1, 0);
  grid->addWidget(Group(this, "Other options", other), 1, 1);
  // The empty third row takes the spare height, so the groups above keep their natural size.
  grid->setRowStretch(2, 1);
  Refresh();
}

// Changes only whether the controls are enabled, never their values, so it can be called at any
// time once all of them exist.
void GlmPageForm::Refresh() {
  for (QAbstractButton* b : method_->buttons()) b->setEnabled(page_.MethodEnabled());
  threshold_->setEnabled(page_.ThresholdEnabled());
  interaction_->setEnabled(page_.InteractionEnabled());
}

// Each spin keeps a position beside its text, because Step() works from a position. Typing and
// stepping must both keep positions_ in line with the text shown.
GamPageForm::GamPageForm(graph::GamOptionsPage& p, bool showTips, QWidget* parent)
    : QWidget(parent), df1_(new SpinEdit(this)), df2_(new SpinEdit(this)) {
  auto* smooth = new QGridLayout;
  const std::tuple<SpinEdit*, std::string*, const char*, const char*> kDf[] = {
      {df1_, &p.df1, "Predictor &1:", "Specifies complexity of the regression term for the first predictor"},
      {df2_, &p.df2, "Predictor &2 (if any):", "Specifies complexity of the regression term for the second predictor"}};
  for (int i = 0; i < 2; ++i) {
    auto [spin, field, label, tip] = kDf[i];
    spin->SetEditWidth(5);
    spin->SetText(*field);
    // The first position comes from the stored text; atof gives 0 when the text is no number.
    positions_[i] = graph::GamOptionsPage::SpinPosition(static_cast<float>(std::atof(field->c_str())));
    // On the whole spin: its arrows, laid out after the "DF =" unit, are the same control.
    Tip(spin, showTips, tip);
    // The init-capture copies the pointer out of the structured binding, so the lambda does not
    // depend on kDf, which ends with the constructor.
    spin->typed = [this, i, field = field](const std::string& text) {
      *field = text;
      // Text that gives no position, such as a half-typed number, leaves the last good one, and
      // the arrows go on from there.
      if (const auto position = graph::GamOptionsPage::SpinPositionOf(text)) positions_[i] = *position;
    };
    spin->stepped = [this, i, spin = spin, field = field](int step) {
      // The new text is worked out from the old position, and the position moves only when there
      // is one. Moving it first would let the arrows drift away from the text at a limit.
      if (const auto text = graph::GamOptionsPage::Step(positions_[i], step)) {
        positions_[i] += step;
        *field = *text;
        spin->SetText(*text);
      }
    };
    QLabel* name = Label(this, label);
    // The unit label stands between the name and the spin, so Row() would pair the name with the
    // wrong widget; the buddy is set by hand.
    name->setBuddy(spin->Edit());
    smooth->addWidget(name, i, 0);
    smooth->addWidget(Label(this, "DF = "), i, 1);
    smooth->addWidget(spin, i, 2);
  }
  // Asked once, at construction; no control on this form asks for it again.
  df2_->setEnabled(p.SecondDfEnabled());
  smooth->setColumnStretch(3, 1);
  auto* other = new QVBoxLayout;
  other->addWidget(Check(this, "&Stepwise selection using AIC", p.selection, showTips,
                         "Complexity gradient limited by the above specified values will be tested"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(FamilyGroup(this, p.family, showTips), 0, 0);
  grid->addWidget(Group(this, "Smoothness ", smooth), 0, 1);
  grid->addWidget(BinomialGroup(this, p.binomialMode, showTips), 1, 0);
  grid->addWidget(Group(this, "Other options", other), 1, 1);
  grid->setRowStretch(2, 1);
}

// The degree governs which of the other choices are open, so a click on it goes through the page's
// own methods and is followed by Refresh().
LoessPageForm::LoessPageForm(graph::LoessOptionsPage& p, bool showTips, QWidget* parent) : QWidget(parent), page_(p) {
  auto* degreeLayout = new QVBoxLayout;
  auto* degreeBox = Group(this, "Local Polynomial Degree", degreeLayout);
  // A member and not a local, because Radios() keeps a reference to it for as long as the buttons
  // live. The page itself stores the degree as a bool.
  degreeIndex_ = p.quadratic ? 1 : 0;
  degree_ = Radios(degreeBox, degreeLayout, {"Local &linear model", "Local &quadratic model"}, degreeIndex_, showTips,
                   {"Local regression model is linear", "Local regression model is quadratic"});
  // A second slot beside the one in Radios(): that one updates degreeIndex_, this one tells the
  // page, whose Choose methods are used instead of setting its field here.
  connect(degree_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id == 1)
      page_.ChooseQuadratic();
    else
      page_.ChooseLinear();
    // Shows what the page now allows, and the drop-square choice it now holds.
    Refresh();
  });
  QHBoxLayout* spanLayout = Row({Label(this, "&Alpha:"), Edit(this, p.span, showTips,
                                                               "Fraction of neighbouring data points used in fitting local regression model")});
  auto* parametricLayout = new QVBoxLayout;
  auto* parametricBox = Group(this, "Conditionally Parametric Fit", parametricLayout);
  // Stores 0 for no predictor, 1 for the horizontal and 2 for the vertical axis; the drop-square
  // group below numbers its choices the same way.
  parametric_ = Radios(parametricBox, parametricLayout, {"With &no predictor", "For &horizontal axis", "For &vertical axis"},
                       p.parametric, showTips,
                       {"Fit is not conditionally parametric",
                        "Fit is condit. parametric in first predictor across the values of second one",
                        "Fit is condit. parametric in second predictor across the values of first one"});
  auto* dropLayout = new QVBoxLayout;
  auto* dropBox = Group(this, "Drop Square for:", dropLayout);
  dropSquare_ = Radios(dropBox, dropLayout, {"N&o predictor", "Hori&zontal axis", "V&ertical axis"}, p.dropSquare, showTips,
                       {"If locally quadratic model is fitted, full second order polynomial is used",
                        "If locally quadratic model is fitted, square term of 1st predictor is dropped",
                        "If locally quadratic model is fitted, square term of 2nd predictor is dropped"});
  auto* other = new QVBoxLayout;
  other->addWidget(Check(this, "Normalize &scale for two predictors", p.normalize, showTips,
                         "Values of first and second predictor are normalized to be on comparable scale"));
  other->addWidget(Check(this, "&Robust fitting algorithm", p.robust, showTips,
                         "Robust fitting algorithm (down-weighting outlying observations) is used"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(degreeBox, 0, 0);
  grid->addWidget(Group(this, "Span", spanLayout), 0, 1);
  grid->addWidget(parametricBox, 1, 0);
  grid->addWidget(dropBox, 1, 1);
  grid->addWidget(Group(this, "Other Options", other), 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  Refresh();
}

void LoessPageForm::Refresh() {
  // Each button is asked about by its id, so single choices can be closed while the rest of the
  // group stays open.
  for (QAbstractButton* b : parametric_->buttons()) b->setEnabled(page_.ParametricChoiceEnabled(parametric_->id(b)));
  for (QAbstractButton* b : dropSquare_->buttons()) {
    b->setEnabled(page_.DropSquareChoiceEnabled(dropSquare_->id(b)));
    // Brings the buttons back in line with the page. In an exclusive group unchecking the checked
    // button has no effect, but checking the right one releases it, so the order of the loop does
    // not matter. No idClicked is sent, so the page is not written.
    b->setChecked(dropSquare_->id(b) == page_.dropSquare);
  }
}

}  // namespace gradplot

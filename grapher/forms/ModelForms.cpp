/*
 * Builds the dialogs of the response models and the shell through which model code opens them. A
 * form reads its starting values from a model object or a prepared text, and the editing forms
 * write back to their model, which can refuse an entry with a message and so keep the window open.
 * The shell's dialog methods go through one template that builds and runs the form on the window
 * thread and turns its result into a bool. Log lines and clipboard text take the same way to that
 * thread.
 */
#include "forms/ModelForms.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "dialogs/WindowThread.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"
#include "forms/Clipboard.h"
#include "forms/FormParts.h"
#include "forms/GamSummaryForm.h"
#include "forms/LoessSummaryForm.h"
#include "forms/settings/ModelOptionsSheet.h"
#include "forms/SummaryGrid.h"
#include "models/glm/GlmModel.h"

namespace gradplot {

// The summary texts are made in the initializer list, before the body runs, because the grid, the
// coefficient table and Copy all take their contents from texts_ and not from the model.
GlmSummaryForm::GlmSummaryForm(const models::CGlmModel& model, grapher::UserMessages& messages, bool showTips,
                               QWidget* parent)
    : QDialog(parent), texts_(models::MakeGlmSummary(model)), messages_(messages), table_(new QTableWidget) {
  setWindowTitle(tr("Fitted Generalized Linear Model"));
  const models::GlmSummaryTexts& t = texts_;
  std::vector<SummaryValue> values = FitStatisticsValues(
      t, "F statistic comparing the fitted model with the null model", "Significance level based on the F statistic which is on left");
  // The optimum and tolerance values go after the fit statistics, since the order of this list
  // decides the order of the labels in the grid and in Values().
  values.insert(values.end(),
      {{"Optimum:", &t.optimum, "Predictor value with the highest expected response (unimodal curve only)"},
       {"SE(Optimum):", &t.optimumSe, "Standard error of the optimum estimate"},
       {"CI(Optimum):", &t.optimumInterval, "95% confidence interval of the optimum"},
       {"Tolerance:", &t.tolerance, "Tolerance: the width of the unimodal response curve"},
       {"SE(Tolerance):", &t.toleranceSe, "Standard error of the tolerance estimate"},
       {"Peak max value:", &t.maximum, "Expected response value at the optimum"}});
  auto* grid = SummaryGrid(values, 9, showTips, values_);

  table_->setColumnCount(4);
  table_->setHorizontalHeaderLabels({tr("Model Term"), tr("B"), tr("s.e."), tr("T")});
  // The row count has to be set before the cells are filled: QTableWidget ignores setItem for a
  // row or column outside its current size.
  table_->setRowCount(static_cast<int>(texts_.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const auto& row = texts_.rows[static_cast<std::size_t>(r)];
    const std::string cells[] = {row.term, row.coefficient, row.se, row.t};
    for (int c = 0; c < 4; ++c) {
      // The table takes ownership of the item in setItem, so nothing here deletes it.
      auto* item = new QTableWidgetItem(platform::displayText(cells[c]));
      item->setTextAlignment(Qt::AlignCenter);
      table_->setItem(r, c, item);
    }
  }
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  // Skip rejects the dialog, so ShowGlmSummary returns false for it, as it does when the window is
  // closed with Escape.
  auto* skip = buttons->addButton(tr("&Skip"), QDialogButtonBox::RejectRole);
  auto* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
  if (showTips) {
    table_->setToolTip(tr("Coefficients of the model terms with their standard errors and T values"));
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to close summary information"));
    copy->setToolTip(tr("Click to copy statistical model summary to Clipboard"));
    skip->setToolTip(tr("Do not include this model in the graph"));
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(copy, &QPushButton::clicked, this, &GlmSummaryForm::Copy);
  // The table was created without a parent. Adding it to the dialog's layout makes it a child of
  // the dialog, which then deletes it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(560, 430);
}

void GlmSummaryForm::Copy() {
  using Icon = grapher::UserMessages::Icon;
  // The text is built from the stored texts_, so it holds the same values as the window, and a
  // failed copy leaves the dialog open for another try.
  if (CopyToClipboard(models::GlmSummaryClipboardText(texts_)))
    messages_.Show("GLM summary was copied onto Windows Clipboard.", Icon::Information, 569);
  else
    messages_.Show("Unable to copy GLM summary to Windows Clipboard!", Icon::Exclamation, 568);
}

namespace {

// A report's lines of names and numbers, each left to right with a name in a right-to-left
// script set apart; what is copied is the report as written.
class ReportText final : public QPlainTextEdit {
 public:
  explicit ReportText(const std::string& report) {
    // The direction is set on the whole document and not on single paragraphs, so a line that
    // begins with a right-to-left name still starts at the left edge.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    // The report's lines end in CR LF; the edit shows each CR LF as one line break.
    setPlainText(platform::displayRow(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }

 protected:
  // Qt calls this for both copying and dragging a selection. The text on screen carries the
  // isolate characters added for display, and they are taken out here so that the pasted text does
  // not contain them. The caller owns the returned object.
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(platform::withoutIsolates(textCursor().selection().toPlainText()));
    return data;
  }
};

}  // namespace

ReportForm::ReportForm(const std::string& report, QWidget* parent) : QDialog(parent), text_(new ReportText(report)) {
  setWindowTitle(tr("Model Selection Report"));
  text_->setReadOnly(true);
  QFont font = platform::fixedPitchFont();
  font.setPointSize(10);
  text_->setFont(font);
  // Each letter the font lacks is drawn in one that holds it, kept to its cells.
  new draw::CellRowHighlighter(text_->document(), font);
  // Wrapping would break the columns that the fixed-pitch font lines up; long lines scroll
  // sideways instead.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  const QFontMetrics metrics(text_->font());
  text_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * 52, metrics.lineSpacing() * 14);
  // Yes emits accepted and No emits rejected. The form copies nothing itself; ShowReport passes
  // the answer on, and the caller acts on it.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(new QLabel(tr("Copy this information to Clipboard?")));
  layout->addWidget(buttons);
}

// Makes one group of fields for each of the three score sets. The factors can be edited, while the
// axis ranges are shown for reference, read-only, as they stand at a factor of 1. The model gets
// the new factors in accept(), so Cancel leaves it as it was.
RescalingForm::RescalingForm(models::RescalingDlg& model, grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages) {
  using Set = models::RescalingDlg::Set;
  setWindowTitle(tr("Rescaling of ordination scores"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      tr("Suggested rescaling coefficients for distinct types of scores in ordination diagram being created are "
         "shown. You can change these values , but be aware that you can potentially make the diagram incorrect!"));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  const std::tuple<Set, const char*, const char*> groups[] = {
      {Set::kSpecies, "Species ", "Coefficient which to multiple original species scores by"},
      {Set::kSamples, "Samples ", "Coefficient which to multiple original sample scores (incl. centroids) by"},
      {Set::kExplanatory, "Explanatory variables ", "Coefficeent which to multiple biplot scores of env. variables by"}};
  const char* rangeTips[] = {"Minimum value on horizontal axis if factor value is 1.0",
                             "Maximum value on horizontal axis if factor value is 1.0",
                             "Minimum value on vertical axis if factor value is 1.0",
                             "Maximum value on vertical axis if factor value is 1.0"};
  for (const auto& [set, title, factorTip] : groups) {
    auto* box = new QGroupBox(tr(title));
    auto* grid = new QGridLayout(box);
    // A set without ranges keeps its group in the window, but with the factor and the range fields
    // disabled.
    const bool ranges = model_.HasRanges(set);
    // QString::number writes six significant digits by default, so a factor of 0.12345678 appears
    // as 0.123457, and accept() reads back this text.
    factors_[set] = new QLineEdit(QString::number(model_.Factor(set)));
    auto* factorLabel = new QLabel(tr("Scaling factor:"));
    factorLabel->setToolTip(tr(factorTip));
    factors_[set]->setToolTip(tr(factorTip));
    grid->addWidget(factorLabel, 0, 0);
    grid->addWidget(factors_[set], 0, 1);
    // The four texts come as horizontal minimum and maximum, then vertical minimum and maximum.
    // Row r takes entries 2r and 2r + 1, so the vertical row (r = 1) shows texts[2] and texts[3].
    // The tips in rangeTips follow the same order.
    const auto texts = model_.RangeTexts(set);
    const char* rows[] = {"Horizontal axis range:", "Vertical axis range:"};
    for (int r = 0; r < 2; ++r) {
      auto* from = new QLineEdit(platform::displayText(texts[2 * r]));
      auto* to = new QLineEdit(platform::displayText(texts[2 * r + 1]));
      from->setToolTip(tr(rangeTips[2 * r]));
      to->setToolTip(tr(rangeTips[2 * r + 1]));
      for (QLineEdit* edit : {from, to}) {
        edit->setReadOnly(true);
        edit->setEnabled(ranges);
      }
      auto* rowLabel = new QLabel(tr(rows[r]));
      auto* toLabel = new QLabel(tr(" to "));
      rowLabel->setEnabled(ranges);
      toLabel->setEnabled(ranges);
      grid->addWidget(rowLabel, r + 1, 0);
      grid->addWidget(from, r + 1, 1);
      grid->addWidget(toLabel, r + 1, 2);
      grid->addWidget(to, r + 1, 3);
    }
    factorLabel->setEnabled(ranges);
    factors_[set]->setEnabled(ranges);
    layout->addWidget(box);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to use changed scaling values"));
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Click to use the originally suggested scaling factors values"));
  connect(buttons, &QDialogButtonBox::accepted, this, &RescalingForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void RescalingForm::accept() {
  // The constructor stored the edits under their Set value, so the values of Set must stay 0, 1
  // and 2 for these indexes to reach all three. The text of a disabled group is passed along too.
  const std::array<std::string, 3> texts{platform::bytesOf(factors_[0]->text()), platform::bytesOf(factors_[1]->text()),
                                         platform::bytesOf(factors_[2]->text())};
  // A returned message means the texts were refused: it is shown and the window stays open, with
  // Apply not yet called.
  if (auto message = model_.SetFactorTexts(texts)) {
    messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
    return;
  }
  model_.Apply();
  QDialog::accept();
}

// Lays out the residual type, the choice of horizontal axis and the storage options from the
// model. A click on a "Plot Against" button reaches the model at once through OnPlotAgainst,
// without waiting for OK, because it can change whether the loess box is available. The other
// choices are written in accept().
ResidPlotForm::ResidPlotForm(models::ResidPlotDlg& model, grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent),
      model_(model),
      messages_(messages),
      loess_(new QCheckBox(tr("A&dd LOESS model"))),
      label_(new QLineEdit(platform::displayText(model.label))),
      save_(new QCheckBox(tr("Sa&ve resids and fitted  in Imported vars"))) {
  setWindowTitle(tr("Create Residual Plot"));
  auto* typeBox = new QGroupBox(tr("Residuals Type "));
  auto* typeLayout = new QVBoxLayout(typeBox);
  const char* typeNames[] = {"&Raw residuals", "&Absolute values", "&Square-rooted absolute values"};
  const char* typeTips[] = {"Use regression residuals as response variable",
                            "Use absolute value of regression residuals",
                            "Plot square-roots of absolute residuals: best to check for constant variance"};
  for (int i = 0; i < 3; ++i) {
    // Qt makes radio buttons with the same parent exclude each other. The separate group boxes
    // therefore keep this choice independent of the "Plot Against" pair.
    types_[i] = new QRadioButton(tr(typeNames[i]));
    types_[i]->setToolTip(tr(typeTips[i]));
    typeLayout->addWidget(types_[i]);
  }
  // The stored type is used directly as an index, so it has to be 0, 1 or 2, in the order of
  // typeNames.
  types_[model_.residualType]->setChecked(true);
  auto* againstBox = new QGroupBox(tr("Plot Against "));
  auto* againstLayout = new QVBoxLayout(againstBox);
  const char* againstNames[] = {"&Predictor(s)", "&Fitted values"};
  const char* againstTips[] = {"Use original predictor(s) as predictor(s) in residual plot",
                               "Plot predicted values along horizontal axis: XY diagram is always created"};
  for (int i = 0; i < 2; ++i) {
    against_[i] = new QRadioButton(tr(againstNames[i]));
    against_[i]->setToolTip(tr(againstTips[i]));
    againstLayout->addWidget(against_[i]);
    // The clicked signal comes from the user's action and not from setChecked, so setting the
    // initial choice below does not run OnPlotAgainst.
    connect(against_[i], &QRadioButton::clicked, this, [this, i] { OnPlotAgainst(i); });
  }
  against_[model_.plotAgainst]->setChecked(true);
  auto* optionsBox = new QGroupBox(tr("Options "));
  auto* optionsLayout = new QGridLayout(optionsBox);
  loess_->setToolTip(tr("Supplement the residual plot with a loess model"));
  label_->setToolTip(tr("Here you can change name under which the residual values are stored"));
  save_->setToolTip(tr("Store a copy of residuals and fitted values among the Imported variables"));
  loess_->setChecked(model_.addLoess);
  loess_->setEnabled(model_.IsLoessEnabled());
  save_->setChecked(model_.save);
  // QLineEdit cuts text that is already longer than the limit, so a long label from the model is
  // shortened here as well.
  label_->setMaxLength(models::ResidPlotDlg::kMaxLabel);
  optionsLayout->addWidget(loess_, 0, 0, 1, 2);
  optionsLayout->addWidget(new QLabel(tr("Created data label: ")), 1, 0);
  optionsLayout->addWidget(label_, 1, 1);
  optionsLayout->addWidget(save_, 2, 0, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)
      ->setToolTip(tr("Click to create residual diagnostic plot using choices from this dialog box"));
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Cancel creation of residual plot"));
  connect(buttons, &QDialogButtonBox::accepted, this, &ResidPlotForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* columns = new QHBoxLayout;
  columns->addWidget(typeBox);
  columns->addWidget(againstBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(optionsBox);
  layout->addWidget(buttons);
}

// The state of the loess box goes into the model first, so that SetPlotAgainst works on what the
// user sees. The box is then refreshed from the model, which may have changed both its check and
// its availability.
void ResidPlotForm::OnPlotAgainst(int choice) {
  model_.addLoess = loess_->isChecked();
  model_.SetPlotAgainst(choice);
  loess_->setToolTip(tr("Supplement the residual plot with a loess model"));
  label_->setToolTip(tr("Here you can change name under which the residual values are stored"));
  save_->setToolTip(tr("Store a copy of residuals and fitted values among the Imported variables"));
  loess_->setChecked(model_.addLoess);
  loess_->setEnabled(model_.IsLoessEnabled());
}

void ResidPlotForm::accept() {
  // The label is the one entry that can be refused, so it is handled first; after a refusal the
  // residual type and the save option in the model are still untouched.
  if (auto message = model_.SetLabel(platform::bytesOf(label_->text()))) {
    messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
    return;
  }
  model_.addLoess = loess_->isChecked();
  model_.save = save_->isChecked();
  // The button's position becomes the stored type: with "Square-rooted absolute values" checked, i
  // is 2 and residualType becomes 2.
  for (int i = 0; i < 3; ++i)
    if (types_[i]->isChecked()) model_.residualType = i;
  model_.plotAgainst = against_[1]->isChecked() ? 1 : 0;
  QDialog::accept();
}

// The sheets, summaries and reports are the window thread's, also when a fit beside the windows
// asks for them.
namespace {

// Builds a Form from the given arguments, runs it and tells whether it was accepted. The form is
// created, shown and destroyed inside the lambda, because Qt widgets belong to the GUI thread.
template <typename Form, typename... Arguments>
bool accepted(Arguments&&... arguments) {
  bool yes = false;
  // The lambda holds references to yes and to the caller's arguments, and yes is read right
  // afterwards. This works only as long as onWindowThread returns after the lambda has finished.
  platform::onWindowThread([&] {
    Form form(std::forward<Arguments>(arguments)...);
    yes = form.exec() == QDialog::Accepted;
  });
  return yes;
}

}  // namespace

// The sheet gets the caller's options by reference, and the result tells whether it was closed
// with acceptance. The loess and GAM versions work the same way.
bool QtModelShell::EditGlmOptions(graph::GlmOptions& options, const std::string& caption) {
  return accepted<GlmOptionsSheet>(options, caption, messages_, showTips_, parent_);
}

bool QtModelShell::EditGamOptions(graph::GamOptions& options, const std::string& caption) {
  return accepted<GamOptionsSheet>(options, caption, messages_, showTips_, parent_);
}

bool QtModelShell::EditLoessOptions(graph::LoessOptions& options, const std::string& caption) {
  return accepted<LoessOptionsSheet>(options, caption, messages_, showTips_, parent_);
}

// showTips_ is a reference to the application's setting, so a change made there holds for the next
// window without rebuilding the shell.
bool QtModelShell::ShowGamSummary(const models::CGamModel& model) {
  return accepted<GamSummaryForm>(model, messages_, showTips_, parent_);
}

bool QtModelShell::ShowLoessSummary(const models::CLoessModel& model) {
  return accepted<LoessSummaryForm>(model, messages_, showTips_, parent_);
}

bool QtModelShell::ShowGlmSummary(const models::CGlmModel& model) {
  return accepted<GlmSummaryForm>(model, messages_, showTips_, parent_);
}

bool QtModelShell::ShowReport(const std::string& report) { return accepted<ReportForm>(report, parent_); }

// Hands the line to the real log on the window thread and carries its answer back. The captured
// text stays valid because the caller waits for added.
bool QtModelShell::WindowThreadLog::AddMessage(const std::string& text, grapher::LogType type, bool timeStamp) {
  bool added = false;
  platform::onWindowThread([&] { added = log_.AddMessage(text, type, timeStamp); });
  return added;
}

bool QtModelShell::CopyToClipboard(const std::string& text) {
  bool copied = false;
  // The namespace must be written out: inside this class the plain name would find this method and
  // not the free function. That function's result counts as success when it is not zero.
  platform::onWindowThread([&] { copied = gradplot::CopyToClipboard(text) != 0; });
  return copied;
}

}  // namespace gradplot

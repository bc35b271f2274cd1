/*
 * Builds and fills the windows that show summaries of variables and of a sample. The numeric and
 * the sample summary get their values after construction, through Refresh and Show, and their
 * reject only hides them, so the same window can be filled again. The labels summary and the
 * any-kind summary take their displayed texts in the constructor and close through accept. The
 * histogram holds no data of its own and reads its dialog's model at each paint. The copy buttons
 * ask the model for its text at the click and report the outcome through UserMessages.
 */
#include "forms/SummaryForms.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "forms/Clipboard.h"
#include "forms/FormParts.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"
#include "dialogs/PlainText.h"

namespace gradplot {

namespace {

// Rounds to five decimals before trimming, so 2.5 passes through 2.50000, and 0.000004 has already
// become 0.00000 when the zeros are trimmed.
std::string Trimmed5(float v) {
  std::string text = grapher::Format("%.5f", static_cast<double>(v));
  grapher::TrimTrailingZeros(text);
  return text;
}

}  // namespace

// The summary is held by reference and read again at every paint, so it must still exist whenever
// the frame is painted.
HistogramFrame::HistogramFrame(const grapher::FloatVSummary& summary, QWidget* parent)
    : QWidget(parent), summary_(summary) {
  setMinimumSize(260, 140);
  setToolTip("Shows frequency distribution of variable values");
}

// The margins follow from the font: the left one fits the wider of the two count labels, the
// bottom one a line of text. In a frame of 260 by 140 with a text height of 15, the plot's bottom
// edge lies at 139 - 15 = 124 and its right edge at 259 - 1 = 258.
void HistogramFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(r, Qt::white);
  const auto& bins = summary_.bins;
  // With fewer than two bins only the white background shows. Leaving here also keeps max_element
  // below from being dereferenced on an empty range.
  if (bins.size() < 2) return;
  const QString low = platform::displayText(Trimmed5(summary_.low)), high = platform::displayText(Trimmed5(summary_.high));
  const QString count = QString::number(*std::max_element(bins.begin(), bins.end()));
  const QFontMetrics metrics(font());
  const int w = std::max(metrics.horizontalAdvance("0"), metrics.horizontalAdvance(count)) + 3;
  const int h = metrics.height();
  const int left = r.left() + w, top = r.top() + 1, right = r.right() - 1, bottom = r.bottom() - h;
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
  painter.drawText(QRect(left, bottom, right - left, h), Qt::AlignLeft | Qt::AlignTop, low);
  painter.drawText(QRect(left, bottom, right - left, h), Qt::AlignRight | Qt::AlignTop, high);
  painter.drawText(QRect(r.left(), bottom - h, w - 1, h), Qt::AlignRight | Qt::AlignBottom, "0");
  painter.drawText(QRect(r.left(), top, w - 1, h), Qt::AlignRight | Qt::AlignTop, count);
  painter.setBrush(QColor(0, 0, 255));
  // The bars come back as corner pixels, and a QRect made from two points includes both of them.
  for (const grapher::HistogramBar& bar : grapher::HistogramBars(left, top, right, bottom, bins))
    painter.drawRect(QRect(QPoint(bar.left, bar.top), QPoint(bar.right, bar.bottom)));
}

FloatSummaryDialog::FloatSummaryDialog(grapher::UserMessages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setWindowTitle("Variable Summary");
  auto* layout = new QVBoxLayout(this);
  auto* info = new QGroupBox("Information");
  auto* form = new QFormLayout(info);
  form->addRow("Variable Name:", name_ = platform::plainLabel());
  form->addRow("Variable Type:", kind_ = platform::plainLabel());
  form->addRow("Variable Size:", size_ = platform::plainLabel());
  name_->setToolTip("Variable name");
  kind_->setToolTip("Variable type");
  size_->setToolTip("Number of entries for this variable");
  layout->addWidget(info);
  auto* values = new QGroupBox("Values");
  auto* grid = new QGridLayout(values);
  static const char* const kNames[] = {"Mean:", "Median:", "Std.dev.:", "Minimum:", "Maximum:", "Lower quartile:",
                                       "Upper quartile:"};
  static const char* const kTips[] = {"Arithmetic average of the variable values", "Median estimate of the variable values",
                                      "Sample standard deviation of variable values", "Minimum variable value",
                                      "Maximum variable value", "0.25 quantile value for the variable",
                                      "0.75 quantile value for the variable"};
  // The seven statistics run down four rows and continue in a second pair of columns: index 5, the
  // lower quartile, goes to row 1 with its caption in column 2 and its value in column 3. Refresh
  // writes stats_ by the same index, so its list of texts must keep the order of kNames.
  for (int i = 0; i < 7; ++i) {
    grid->addWidget(new QLabel(kNames[i]), i % 4, (i / 4) * 2);
    grid->addWidget(stats_[i] = platform::plainLabel(), i % 4, (i / 4) * 2 + 1);
    stats_[i]->setToolTip(kTips[i]);
  }
  layout->addWidget(values);
  // The frame refers to the member model_, which is constructed before this body runs and is the
  // same object Refresh recomputes.
  layout->addWidget(histogram_ = new HistogramFrame(model_, this));
  auto* buttons = new QDialogButtonBox;
  copy_ = buttons->addButton("&Copy", QDialogButtonBox::ActionRole);
  copy_->setToolTip("Copy variable values (together with indices) onto Clipboard in a text format");
  // Copying stays off until Refresh has succeeded once; after that nothing turns it off again.
  copy_->setEnabled(false);
  buttons->addButton(QDialogButtonBox::Close)->setToolTip("Close this box");
  connect(copy_, &QPushButton::clicked, this, [this] { Copy(); });
  // reject is virtual, so this connection ends in the override below, which hides the window.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// When Recompute returns false, the texts and the copy button stay as they were. Otherwise all
// labels are rewritten, and update() asks for a repaint because the histogram takes the bins from
// model_ only while painting.
bool FloatSummaryDialog::Refresh() {
  if (!model_.Recompute()) return false;
  name_->setText(platform::displayText(model_.name));
  kind_->setText(platform::displayText(model_.kind));
  size_->setText(platform::displayText(model_.size));
  const std::string* texts[] = {&model_.mean,    &model_.median,        &model_.deviation,    &model_.minimum,
                                &model_.maximum, &model_.lowerQuartile, &model_.upperQuartile};
  for (int i = 0; i < 7; ++i) stats_[i]->setText(platform::displayText(*texts[i]));
  copy_->setEnabled(true);
  update();
  return true;
}

// The base version is not called, so closing emits neither rejected nor finished. Escape and the
// window's own close button arrive here too. The class clears visibleFlag but never sets it, so
// whoever opens the window has to do that.
void FloatSummaryDialog::reject() {
  hide();
  visibleFlag = false;
}

void FloatSummaryDialog::Copy() {
  if (CopyToClipboard(model_.CopyText()))
    messages_.Show("Indices and values were copied onto Clipboard.", grapher::UserMessages::Icon::Information, 0);
  else
    messages_.Show("Unable to copy values of the variable onto Clipboard!", grapher::UserMessages::Icon::Exclamation, 0);
}

// The shown texts are read once, here, but the copy handler goes back to model_ at each click, so
// the model must outlive the dialog.
LabelSummaryDialog::LabelSummaryDialog(const grapher::LabelVSummary& model, grapher::UserMessages& messages,
                                       QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages) {
  setWindowTitle("Variable Summary");
  auto* layout = new QVBoxLayout(this);
  auto* info = new QGroupBox("Information");
  auto* form = new QFormLayout(info);
  auto* name = platform::plainLabel(platform::displayText(model.Name()));
  auto* kind = new QLabel("Labels");
  auto* count = platform::plainLabel(platform::displayText(model.CountText()));
  name->setToolTip("Name of the variable with labels");
  kind->setToolTip("Variable type");
  count->setToolTip("Number of labels stored in this variable");
  form->addRow("Variable Name:", name);
  form->addRow("Variable Type:", kind);
  form->addRow("Variable Size:", count);
  layout->addWidget(info);
  auto* values = new QGroupBox("Values");
  auto* valuesLayout = new QVBoxLayout(values);
  valuesLayout->addWidget(list_ = new QListWidget);
  list_->setToolTip("Here the labels are listed (unless too numerous)");
  // These rows come from Lines, while the clipboard gets CopyText and not the contents of this
  // list.
  for (const std::string& line : model.Lines()) list_->addItem(platform::displayRow(line));
  layout->addWidget(values);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setToolTip("Close this box");
  // A button with ActionRole triggers neither accepted nor rejected, so copying leaves the dialog
  // open.
  QPushButton* copy = buttons->addButton("&Copy", QDialogButtonBox::ActionRole);
  copy->setToolTip("Copy labels and the indices as two TAB-separated columns onto Clipboard");
  connect(copy, &QPushButton::clicked, this, [this] {
    if (CopyToClipboard(model_.CopyText()))
      messages_.Show("The indices and labels were copied onto Clipboard", grapher::UserMessages::Icon::Information, 612);
    else
      messages_.Show("Cannot copy the labels onto Windows Clipboard!", grapher::UserMessages::Icon::Exclamation, 611);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

AnyVariableSummaryDialog::AnyVariableSummaryDialog(const std::string& name, int length, int kind, bool showTips,
                                                   QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Variable Summary");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // The labels have no parent until the form takes them and is itself added to the dialog's
  // layout, so each entry has to reach addRow to get an owner. Captions and rows are paired by
  // index and must stay equally long.
  const std::pair<QLabel*, const char*> rows[] = {
      {platform::plainLabel(platform::displayText(name)), "Name of the summarized variable"},
      {new QLabel(grapher::VariableKindText(kind)),
       "Type of the values this variable stores (indices, labels, real values, bool values)"},
      {new QLabel(QString::number(length)), "Number of entries (length) of this variable"}};
  const char* const captions[] = {"Variable Name:", "Variable Type:", "Variable Size:"};
  for (int row = 0; row < 3; ++row) {
    if (showTips) rows[row].first->setToolTip(rows[row].second);
    form->addRow(captions[row], rows[row].first);
  }
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  if (showTips) buttons->button(QDialogButtonBox::Ok)->setToolTip("Click OK button to close this summary box");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

// Row 0 of the grid holds the four parts side by side; row 1 holds the diversity values under the
// species part and the button across columns 1 to 3. Show relies on the same indexes into parts_,
// so the two must change together.
SampleSummaryDialog::SampleSummaryDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Sample Summary");
  auto* grid = new QGridLayout(this);
  parts_[0] = MakePart("Species data ", grid, 0);
  parts_[1] = MakePart("Environmental variables ", grid, 1);
  parts_[2] = MakePart("Supplementary variables ", grid, 2);
  parts_[3] = MakePart("Covariables ", grid, 3);
  auto* diversity = new QFormLayout;
  diversity->addRow("N2 diversity: ", n2_ = platform::plainLabel());
  diversity->addRow("Shannon diversity: ", shannon_ = platform::plainLabel());
  n2_->setToolTip("Displays value of Hill's N2 diversity number");
  shannon_->setToolTip("Displays value of Shannon-Wiener diversity index");
  grid->addLayout(diversity, 1, 0);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton("&Close", QDialogButtonBox::RejectRole)->setToolTip("Click to close this dialog box");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 1, 1, 1, 3);
}

// Part only points at the widgets: the group box owns them, and the grid gives the box to the
// dialog. The braces fill Part by position, so they must follow its declared order of source,
// count, caption and list.
SampleSummaryDialog::Part SampleSummaryDialog::MakePart(const QString& title, QGridLayout* grid, int column) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  Part part{platform::plainLabel(), platform::plainLabel(), platform::plainLabel(), new QListWidget};
  for (QWidget* w : {static_cast<QWidget*>(part.source), static_cast<QWidget*>(part.count),
                     static_cast<QWidget*>(part.caption), static_cast<QWidget*>(part.list)})
    layout->addWidget(w);
  part.list->setMinimumWidth(170);
  grid->addWidget(box, 0, column);
  return part;
}

// Overwrites what a former sample left; without the clear, new lines would be added below the old
// ones.
void SampleSummaryDialog::Fill(Part& part, const grapher::SamplePart& model) {
  part.source->setText(platform::displayText(model.source));
  part.count->setText(platform::displayText(model.count));
  part.caption->setText(platform::displayText(model.caption));
  part.list->clear();
  for (const std::string& line : model.lines) part.list->addItem(platform::displayRow(line));
  part.list->setEnabled(model.listEnabled);
}

// Replaces all four parts and both diversity values, so nothing of the former sample remains. It
// neither opens the window nor touches visibleFlag.
void SampleSummaryDialog::Show(const std::string& sampleLabel, const grapher::SpeciesSummary& species,
                               const grapher::SamplePart& environmental, const grapher::SamplePart& supplementary,
                               const grapher::SamplePart& covariables) {
  setWindowTitle(platform::displayText("Summary of sample " + sampleLabel));
  Fill(parts_[0], species.part);
  Fill(parts_[1], environmental);
  Fill(parts_[2], supplementary);
  Fill(parts_[3], covariables);
  n2_->setText(platform::displayText(species.n2));
  shannon_->setText(platform::displayText(species.shannon));
}

// Hides without calling the base version, as in the numeric summary; the last sample's texts stay
// in place until the next Show.
void SampleSummaryDialog::reject() {
  hide();
  visibleFlag = false;
}

}  // namespace gradplot

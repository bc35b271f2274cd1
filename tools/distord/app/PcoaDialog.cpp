/*
 * Builds the main window of Distord and moves settings between its controls and the dialog model.
 * refreshControls writes the model into the controls and takeControls reads them back, with button
 * ids standing for the option values. Browse stores a chosen path in the model and refills the
 * controls. Calculate takes the controls first, runs the calculation beside the window on the
 * model's options, and then offers the report for copying. The matrix check box decides whether
 * the settings for raw data can be changed.
 */
#include "distord/app/PcoaDialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/AboutBox.h"
#include "distord/app/CalculationBesideWindow.h"
#include "distord/core/Calculation.h"
#include "dialogs/DisplayText.h"
#include "GradixVersion.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "io/KnownFiles.h"
#include "dialogs/NumberEdit.h"
#include "distord/app/HelpContexts.h"
#include "distord/app/PcoaReportDialog.h"

namespace distord {
namespace {

// Pairs of shown text and file pattern, split by single bars and closed by a double one.
constexpr std::string_view kDataFilter = "Gradix data files (*.dta)|*.dta|All Files (*.*)|*.*||";

const char* const kAboutNotice =
    "This program uses the BLAS and LAPACK library routines;\n"
    "their rights lie with their respective holders.";

// The position of a text here is its button id and is cast to and from Transformation, so the
// order must follow that enumeration.
const char* const kTransformationTexts[] = {"None", "Log(y+1)", "Square-root"};
// The position is the distanceType stored in the options: 0 is Euclidean, 7 is SQRT(1 - Soerens).
// Reordering the texts would make a button select another measure.
const char* const kDistanceTexts[] = {"Euclidean distance", "Chi-square distance", "Bray-Curtis distance",
                                      "SQRT(BC dist.)",     "Hellinger distance",  "Chord distance",
                                      "SQRT(1 - Jaccard)",  "SQRT(1 - Soerens)"};

// Numbers the buttons from 0 in the order of the texts, so an id can serve as an option value. The
// owner is the parent of both the group and its buttons; the layout only places them.
QButtonGroup* radioGroup(QWidget* owner, std::initializer_list<const char*> texts, QLayout* layout) {
  auto* group = new QButtonGroup(owner);
  int id = 0;
  for (const char* text : texts) {
    auto* button = new QRadioButton(QString::fromLatin1(text), owner);
    group->addButton(button, id++);
    layout->addWidget(button);
  }
  return group;
}

}  // namespace

// The prompt is kept by reference and must outlive the dialog. The help service may be null, in
// which case the Help button does nothing.
PcoaDialog::PcoaDialog(GradDatDEntry reader, platform::UserPrompt& prompt, platform::HelpService* help,
                       QWidget* parent)
    : QDialog(parent), reader_(reader), prompt_(prompt), help_(help) {
  setWindowTitle("Distord");
  platform::ContextHelpMode::setContext(this, kPcoaDialogContext);
  buildControls();
  // Must follow buildControls, because it uses the control pointers that are null until then. It
  // also checks one button in each group, so a later checkedId finds a real choice.
  refreshControls();
  // The window menu's "About" entry has no place in a Qt dialog: it is in the context menu.
  auto* about = new QAction("&About Distord...", this);
  connect(about, &QAction::triggered, this, &PcoaDialog::showAbout);
  addAction(about);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Creates and connects the controls but leaves them without values; refreshControls supplies those
// from the model.
void PcoaDialog::buildControls() {
  // SOURCE DATA
  auto* source = new QGroupBox("SOURCE DATA", this);
  input_ = new QLineEdit(source);
  input_->setMaxLength(kMaxPathLength);
  input_->setMinimumWidth(320);
  browseInput_ = new QPushButton("Browse ...", source);
  matrix_ = new QCheckBox("The above file contains symmetric matrix of distances, as ASCII with TABs", source);
  auto* inputRow = new QHBoxLayout;
  inputRow->addWidget(new QLabel("Input datafile:", source));
  inputRow->addWidget(input_, 1);
  inputRow->addWidget(browseInput_);
  auto* transformationRow = new QHBoxLayout;
  transformationRow->addWidget(new QLabel("Transformation: ", source));
  transformation_ = radioGroup(source, {kTransformationTexts[0], kTransformationTexts[1], kTransformationTexts[2]},
                               transformationRow);
  transformationRow->addStretch();
  occurrences_ = new platform::NumberEdit(kMinOccurrencesLow, kMinOccurrencesHigh, source);
  auto* occurrenceRow = new QHBoxLayout;
  occurrenceRow->addWidget(new QLabel("Remove species with less than ", source));
  occurrenceRow->addWidget(occurrences_);
  occurrenceRow->addWidget(new QLabel("occurrence(s)", source));
  occurrenceRow->addStretch();
  auto* sourceLayout = new QVBoxLayout(source);
  sourceLayout->addLayout(inputRow);
  sourceLayout->addWidget(matrix_);
  sourceLayout->addLayout(transformationRow);
  sourceLayout->addLayout(occurrenceRow);

  // DISTANCE MEASURE: two columns of four.
  auto* measure = new QGroupBox("DISTANCE MEASURE ", this);
  auto* measureLayout = new QGridLayout(measure);
  distance_ = new QButtonGroup(measure);
  for (int type = 0; type < 8; ++type) {
    auto* button = new QRadioButton(kDistanceTexts[type], measure);
    distance_->addButton(button, type);
    // Fills the columns downwards: type 5, the chord distance, lands in row 1 of column 1, to the
    // right of type 1, chi-square.
    measureLayout->addWidget(button, type % 4, type / 4);
  }

  // RESULTS
  auto* results = new QGroupBox("RESULTS ", this);
  auto* correctionRow = new QHBoxLayout;
  correctionRow->addWidget(new QLabel("Treatment of negative eigenvalues: ", results));
  // Id 0 leaves the correction off and id 1 turns it on, which is how refreshControls and
  // takeControls read this group.
  correction_ = radioGroup(results, {"Do not use", "Correct"}, correctionRow);
  correctionRow->addStretch();
  output_ = new QLineEdit(results);
  browseOutput_ = new QPushButton("Browse ...", results);
  auto* outputRow = new QHBoxLayout;
  outputRow->addWidget(new QLabel("Output file in GRADIX format:", results));
  outputRow->addWidget(output_, 1);
  outputRow->addWidget(browseOutput_);
  auto* resultsLayout = new QVBoxLayout(results);
  resultsLayout->addLayout(correctionRow);
  resultsLayout->addLayout(outputRow);

  calculate_ = new QPushButton("Calculate", this);
  auto* exit = new QPushButton("E&xit", this);
  auto* help = new QPushButton("&Help", this);
  // Push buttons in a dialog are auto-default, which lets Return press them. These three opt out,
  // so Return in a field neither starts a calculation nor closes the dialog.
  for (QPushButton* button : {calculate_, exit, help}) button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(calculate_);
  buttons->addStretch();
  buttons->addWidget(help);
  buttons->addWidget(exit);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(source);
  layout->addWidget(measure);
  layout->addWidget(results);
  layout->addLayout(buttons);

  connect(browseInput_, &QPushButton::clicked, this, &PcoaDialog::browseInput);
  connect(browseOutput_, &QPushButton::clicked, this, &PcoaDialog::browseOutput);
  connect(calculate_, &QPushButton::clicked, this, &PcoaDialog::calculate);
  // Uses clicked and not toggled, since setChecked in refreshControls would otherwise run
  // matrixToggled and read the controls back while they are only half filled.
  connect(matrix_, &QCheckBox::clicked, this, &PcoaDialog::matrixToggled);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] {
    if (help_) help_->showContents();
  });
}

// Each option value is looked up as a button id, and an id without a button gives null. The model
// must therefore hold a distance type from 0 to 7 and a transformation from 0 to 2.
void PcoaDialog::refreshControls() {
  const DistordOptions& options = model_.options();
  input_->setText(platform::displayPath(options.inputPath));
  matrix_->setChecked(options.matrixInput);
  transformation_->button(static_cast<int>(options.transformation))->setChecked(true);
  occurrences_->setValue(options.minOccurrences);
  distance_->button(options.distanceType)->setChecked(true);
  correction_->button(options.lingoesCorrection ? 1 : 0)->setChecked(true);
  output_->setText(platform::displayPath(options.outputPath));
  enableDataControls();
}

// Collects the controls in a fresh options value and lets the model judge them. False means that
// the model objected, the user has been told, and the caller should not go on to calculate.
bool PcoaDialog::takeControls() {
  DistordOptions controls;
  controls.inputPath = platform::pathOf(input_->text());
  controls.matrixInput = matrix_->isChecked();
  controls.transformation = static_cast<Transformation>(transformation_->checkedId());
  controls.distanceType = distance_->checkedId();
  controls.lingoesCorrection = correction_->checkedId() == 1;
  controls.outputPath = platform::pathOf(output_->text());
  // The occurrence count goes along as typed text, not as a number, so the model can reject what
  // is not valid. Its objection sends the focus back to that field.
  if (const auto error = model_.take(controls, occurrences_->text().toStdString())) {
    prompt_.tell(*error, platform::MessageIcon::Warning);
    occurrences_->setFocus();
    return false;
  }
  return true;
}

// A ready distance matrix needs no transformation, distance measure or species removal, so those
// controls are greyed. They keep their values, and the treatment of negative eigenvalues stays
// open in both cases.
void PcoaDialog::enableDataControls() {
  const bool enabled = !matrix_->isChecked();
  for (QAbstractButton* button : transformation_->buttons()) button->setEnabled(enabled);
  for (QAbstractButton* button : distance_->buttons()) button->setEnabled(enabled);
  occurrences_->setEnabled(enabled);
}

// An empty result means that nothing was chosen. Opening goes straight to the file dialog; saving
// also passes each chosen name through the refusal check below.
QString PcoaDialog::askPath(const platform::FileDialogRequest& request, bool forSaving) {
  if (!forSaving) return platform::askOpenFile(this, request);
  // The output never takes the place of the input named now (Calculate checks it again), nor of
  // the initialization file; a file of the suite's own is asked about by what it is.
  const auto refused = [this](const QString& path) {
    // Starts from a copy of the model's options and overlays the input and check box as they stand
    // on screen. A path typed since the last takeControls is thus compared too, and the model
    // itself is not changed by a refused name.
    DistordOptions named = model_.options();
    named.inputPath = platform::pathOf(input_->text());
    named.matrixInput = matrix_->isChecked();
    named.outputPath = platform::pathOf(path);
    const std::string refusal = outputRefusal(named);
    if (!refusal.empty()) prompt_.tell(refusal, platform::MessageIcon::Warning);
    return !refusal.empty();
  };
  return platform::askSaveFile(this, request, refused, engine::knownFileText);
}

bool PcoaDialog::showReport(const std::string& report) {
  return PcoaReportDialog(platform::displayText(report), this).exec() == QDialog::Accepted;
}

// A cancelled dialog gives an empty path, which must not overwrite the stored one.
void PcoaDialog::browseInput() {
  const QString path = askPath({platform::displayPath(model_.options().inputPath), kDataFilter, "dta"}, false);
  if (!path.isEmpty()) model_.setInputPath(platform::pathOf(path));
  refreshControls();
}

void PcoaDialog::browseOutput() {
  const QString path = askPath({platform::displayPath(model_.options().outputPath), kDataFilter, "dta"}, true);
  if (!path.isEmpty()) model_.setOutputPath(platform::pathOf(path));
  refreshControls();
}

// Stops at the first step that fails: rejected controls start no run, and a run without a report
// shows nothing. The clipboard is touched only after the user says yes, and it gets
// clipboardText's form of the report, not the displayed text.
void PcoaDialog::calculate() {
  if (!takeControls()) return;
  const std::optional<std::string> report =
      calculateBesideWindow(this, model_.options(), reader_, prompt_, model_.outputConsent());
  if (report && showReport(*report))
    QApplication::clipboard()->setText(platform::displayText(clipboardText(*report)));
}

void PcoaDialog::matrixToggled() {
  // Puts the new state into the model, from which a later Browse refills the check box. The result
  // is not needed, since the greying below follows the box itself.
  takeControls();
  enableDataControls();
}

void PcoaDialog::showAbout() {
  const QString text =
      QStringLiteral("Distord Version %1\n\n%2").arg(QLatin1String(gradix::kVersion), QLatin1String(kAboutNotice));
  platform::AboutBox("About Distord", text, this).exec();
}

}  // namespace distord

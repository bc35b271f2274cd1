/*
 * Shows the statistics of a fitted loess model in a dialog and lets the user keep or drop the
 * model. The texts are made once in the constructor, and both the label grid and Copy read that
 * same stored set. The answer travels as the dialog result: OK accepts, Skip rejects, and Copy
 * leaves the window open.
 */
#include "forms/LoessSummaryForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "forms/Clipboard.h"
#include "forms/SummaryGrid.h"

namespace gradplot {

LoessSummaryForm::LoessSummaryForm(const models::CLoessModel& model, grapher::UserMessages& messages, bool showTips,
                                   QWidget* parent)
    : QDialog(parent), texts_(models::MakeLoessSummary(model)), messages_(messages) {
  setWindowTitle(tr("Loess Model Results"));
  setMinimumWidth(400);
  const models::LoessSummaryTexts& t = texts_;
  // Receives the grid's value labels. Nothing here needs them later, so the list ends with the
  // constructor.
  std::vector<QLabel*> shown;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(SummaryGrid(
      {{"Response:", &t.response, "Name of response (dependent) variable"},
       {"Predictor(s):", &t.predictors, "Names of one or two predictors used in the model"},
       {"Distribution:", &t.distribution, "Assumed type of distribution (Gaussian or symmetric - for robust model)"},
       {"Span:", &t.span, "Alpha parameter (bandwidth) of the local regression model"},
       {"Degree:", &t.degree, "1 if local linear model was fitted, 2 if it was a local quadratic polynomial"},
       {"Number of cases:", &t.cases, "Number of observations used to fit the loess model"},
       {"Equivalent number of parameters:", &t.enp,
        "Complexity of fitted loess model (DFs taken from the data by fitted model)"},
       {"Residual standard error:", &t.rse, "Variability of residuals for the fitted loess model"},
       {std::string(models::kLoessR2Label) + ":", &t.r2,
        "Squared correlation of the fitted values with the response's values (0-1 scale), not 1 - RSS/TSS"}},
      9, showTips, shown));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  // RejectRole makes the button box emit rejected, so Skip ends the dialog with the same result as
  // Escape, and QtModelShell::ShowLoessSummary returns false.
  auto* skip = buttons->addButton(tr("&Skip"), QDialogButtonBox::RejectRole);
  // A button with ActionRole emits neither accepted nor rejected, so it needs its own connection
  // to Copy and does not close the window.
  auto* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
  if (showTips) {
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Select to close this dialog box"));
    copy->setToolTip(tr("Copy the statistical summary of the loess model to Clipboard"));
    skip->setToolTip(tr("Do not include this model in the graph"));
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(copy, &QPushButton::clicked, this, &LoessSummaryForm::Copy);
  layout->addWidget(buttons);
}

void LoessSummaryForm::Copy() {
  using Icon = grapher::UserMessages::Icon;
  if (CopyToClipboard(models::LoessSummaryClipboardText(texts_)))
    messages_.Show("Loess model summary was placed onto Clipboard.", Icon::Information, 635);
  else
    messages_.Show("Cannot copy the summary on fitted loess model to Clipboard!", Icon::Exclamation, 634);
}

}  // namespace gradplot

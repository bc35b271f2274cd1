/*
 * Turns a fitted model into texts once, on construction, and uses those same texts for the labels
 * and for the clipboard copy, so that both agree. The dialog's result carries the user's decision:
 * OK accepts the model and Skip rejects it.
 */
#include "forms/GamSummaryForm.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "forms/Clipboard.h"
#include "forms/SummaryGrid.h"
#include "dialogs/PlainText.h"

namespace gradplot {

GamSummaryForm::GamSummaryForm(const models::CGamModel& model, grapher::UserMessages& messages, bool showTips,
                               QWidget* parent)
    : QDialog(parent), texts_(models::MakeGamSummary(model)), messages_(messages) {
  setWindowTitle(tr("Fitted Generalized Additive Model"));
  // Refers to the member, not to a temporary, so the addresses taken from it below point into
  // texts that live as long as the form.
  const models::GamSummaryTexts& t = texts_;
  std::vector<QLabel*> shown;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(SummaryGrid(FitStatisticsValues(t, "F-like statistics comparing difference between fitted and null model",
                                                    "Significance level based on the F statistics which is on left"),
                                6, showTips, shown));

  auto* tests = new QGroupBox(tr("Test of non-linearity"));
  std::vector<QLabel*> values;
  // The order of the entries matters: the labels are picked from values by position further down,
  // with the second predictor's F at 1 and its p at 3.
  auto* grid = SummaryGrid(
      {{"F:", &t.nonlinearF[0], "Test of non-linearity (non-parametric component of fit) of first predictor"},
       {"F:", &t.nonlinearF[1], "Test of non-linearity (non-parametric component of fit) of second predictor"},
       {"p:", &t.nonlinearP[0], "Significance level for first predictor non-linearity test"},
       {"p:", &t.nonlinearP[1], "Significance level for second predictor non-linearity test"}},
      2, showTips, values);
  // The predictors' names head their tests' rows.
  auto* first = platform::plainLabel(platform::displayText(t.predictorName[0]));
  auto* second = platform::plainLabel(platform::displayText(t.predictorName[1]));
  auto* outer = new QGridLayout(tests);
  outer->addWidget(first, 0, 0);
  outer->addWidget(second, 1, 0);
  // The grid spans both rows of column 1, so that the names in column 0 stand beside their own F
  // and p.
  outer->addLayout(grid, 0, 1, 2, 1);
  outer->setColumnStretch(1, 1);
  second_ = {second, values[1], values[3]};
  // With a single predictor the second row stays in place but is greyed, which keeps the layout
  // the same for both kinds of model.
  if (!t.twoPredictors)
    for (QLabel* label : second_) label->setEnabled(false);
  layout->addWidget(tests);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  // The reject role makes Skip end the dialog just as Escape does, so a caller sees the same
  // Rejected result for both.
  auto* skip = buttons->addButton(tr("&Skip"), QDialogButtonBox::RejectRole);
  // The action role triggers neither accepted nor rejected, so copying leaves the dialog open.
  auto* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
  if (showTips) {
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to close summary information"));
    copy->setToolTip(tr("Click to copy statistical model summary to Clipboard"));
    skip->setToolTip(tr("Do not include this model in the graph"));
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(copy, &QPushButton::clicked, this, &GamSummaryForm::Copy);
  layout->addWidget(buttons);
}

void GamSummaryForm::Copy() {
  using Icon = grapher::UserMessages::Icon;
  if (CopyToClipboard(models::GamSummaryClipboardText(texts_)))
    messages_.Show("GAM summary was copied onto Windows Clipboard", Icon::Information, 555);
  else
    messages_.Show("Cannot copy GAM summary information onto Clipboard!", Icon::Exclamation, 554);
}

}  // namespace gradplot

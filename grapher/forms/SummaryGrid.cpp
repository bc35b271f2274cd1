/*
 * Pairs the statistics of a fitted model with captions and tips, and lays such entries out column
 * by column as selectable labels that hold their own text.
 */
#include "forms/SummaryGrid.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "dialogs/DisplayText.h"
#include "dialogs/PlainText.h"

namespace gradplot {

// The entries point into t instead of copying its texts, so t must live until the returned vector
// has been used; a temporary would leave them dangling.
std::vector<SummaryValue> FitStatisticsValues(const models::FitStatisticsTexts& t, const char* fTip, const char* pTip) {
  return {{"Response:", &t.response, "Name of response (dependent) variable"},
          {"Predictor(s):", &t.predictors, "Names of predictors (independent variables)"},
          {"Distribution:", &t.distribution, "Assumed distribution of stochastic component"},
          {"Link function:", &t.link, "Used link function"},
          {"Null deviance:", &t.nullDeviance, "Deviance of null model"},
          {"Null model resid. DF:", &t.nullDf, "Residual degrees of freedom of null model"},
          {"Deviance:", &t.deviance, "Deviance of the fitted model"},
          {"Model resid. DF:", &t.residualDf, "Residual degrees of freedom of fitted model"},
          {"F:", &t.f, fTip},
          {"p:", &t.p, pTip},
          {std::string(models::kAicLabel) + ":", &t.aic,
           "Deviance plus twice the model's degrees of freedom times the dispersion: not the log-likelihood AIC, "
           "comparable only between models of the same response"}};
}

// Entries run downwards, so rows must be above zero. With 11 values and 4 rows, index 9 lands in
// row 1, its caption in column 4 and its text in column 5. The grid is returned without a parent,
// and its labels get one only when the caller installs it.
QGridLayout* SummaryGrid(const std::vector<SummaryValue>& values, int rows, bool showTips, std::vector<QLabel*>& shown) {
  auto* grid = new QGridLayout;
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const SummaryValue& v = values[static_cast<std::size_t>(i)];
    auto* value = platform::plainLabel(platform::displayText(*v.value));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The frame is set before the width is measured, so that the size hint below includes it.
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // At least as wide as its text: a confidence interval is wider than the fields' usual 90.
    value->setMinimumWidth(std::max(90, value->minimumSizeHint().width()));
    if (showTips) value->setToolTip(QString::fromLatin1(v.tip));
    grid->addWidget(new QLabel(QString::fromStdString(v.label)), i % rows, (i / rows) * 2);
    grid->addWidget(value, i % rows, (i / rows) * 2 + 1);
    shown.push_back(value);
  }
  // Only the value columns stretch: 11 values in 4 rows make (11 + 3) / 4 = 3 column pairs, so c
  // takes 1, 3 and 5.
  for (int c = 1; c <= 2 * ((static_cast<int>(values.size()) + rows - 1) / rows); c += 2) grid->setColumnStretch(c, 1);
  return grid;
}

}  // namespace gradplot

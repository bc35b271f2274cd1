#pragma once
// "Fitted Generalized Additive Model" (dialog 223): the additive model's statistics and the
// nonlinearity tests of its smooth terms. OK keeps the model in the graph, Skip leaves it out.
#include <QDialog>
#include <vector>

#include "models/gam/GamSummary.h"
#include "project/UserMessages.h"

class QLabel;

namespace gradplot {

class GamSummaryForm : public QDialog {
 public:
  GamSummaryForm(const models::CGamModel& model, grapher::UserMessages& messages, bool showTips,
                 QWidget* parent = nullptr);
  const models::GamSummaryTexts& Texts() const { return texts_; }
  // The second predictor's name and test texts, disabled for a curve.
  const std::vector<QLabel*>& SecondTest() const { return second_; }
  // "&Copy": the summary as tab-separated lines onto the clipboard, with the message saying so.
  void Copy();

 private:
  models::GamSummaryTexts texts_;
  grapher::UserMessages& messages_;
  std::vector<QLabel*> second_;
};

}  // namespace gradplot

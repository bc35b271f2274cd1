#pragma once
// "Loess Model Results" (dialog 174): the fitted loess model's settings and statistics. OK keeps
// the model in the graph, Skip leaves it out.
#include <QDialog>

#include "models/loess/LoessSummary.h"
#include "project/UserMessages.h"

namespace gradplot {

class LoessSummaryForm : public QDialog {
 public:
  LoessSummaryForm(const models::CLoessModel& model, grapher::UserMessages& messages, bool showTips,
                   QWidget* parent = nullptr);
  const models::LoessSummaryTexts& Texts() const { return texts_; }
  // "&Copy": the summary as tab-separated lines onto the clipboard, with the message saying so.
  void Copy();

 private:
  models::LoessSummaryTexts texts_;
  grapher::UserMessages& messages_;
};

}  // namespace gradplot

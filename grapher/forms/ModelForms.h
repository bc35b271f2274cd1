#pragma once
// The windows of the response models: the fitted GLM's summary (170), the model selection report
// (246), the rescaling of ordination scores (243) and the residual-plot options (190), each over
// its toolkit-free data, and the models' shell answered by them.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "models/dialogs/RescalingDlg.h"
#include "models/dialogs/ResidPlotDlg.h"
#include "models/glm/GlmSummary.h"
#include "models/ModelShell.h"
#include "project/UserMessages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

namespace gradplot {

class GlmSummaryForm : public QDialog {
 public:
  GlmSummaryForm(const models::CGlmModel& model, grapher::UserMessages& messages, bool showTips,
                 QWidget* parent = nullptr);
  QTableWidget* Table() const { return table_; }
  // The value texts, in the order of the clipboard's lines.
  const std::vector<QLabel*>& Values() const { return values_; }
  const models::GlmSummaryTexts& Texts() const { return texts_; }
  // "&Copy": the summary as tab-separated lines onto the clipboard, with the message saying so.
  void Copy();

 private:
  models::GlmSummaryTexts texts_;
  grapher::UserMessages& messages_;
  QTableWidget* table_;
  std::vector<QLabel*> values_;
};

// Yes (accepted) asks the caller to copy the report.
class ReportForm : public QDialog {
 public:
  explicit ReportForm(const std::string& report, QWidget* parent = nullptr);
  QPlainTextEdit* Text() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

class RescalingForm : public QDialog {
 public:
  RescalingForm(models::RescalingDlg& model, grapher::UserMessages& messages, QWidget* parent = nullptr);
  QLineEdit* FactorEdit(models::RescalingDlg::Set set) const { return factors_[set]; }
  void accept() override;

 private:
  models::RescalingDlg& model_;
  grapher::UserMessages& messages_;
  std::array<QLineEdit*, 3> factors_{};
};

class ResidPlotForm : public QDialog {
 public:
  ResidPlotForm(models::ResidPlotDlg& model, grapher::UserMessages& messages, QWidget* parent = nullptr);
  QCheckBox* AddLoess() const { return loess_; }
  QRadioButton* AgainstPredictors() const { return against_[0]; }
  QRadioButton* AgainstFitted() const { return against_[1]; }
  QLineEdit* Label() const { return label_; }
  void accept() override;

 private:
  void OnPlotAgainst(int choice);

  models::ResidPlotDlg& model_;
  grapher::UserMessages& messages_;
  QCheckBox* loess_;
  std::array<QRadioButton*, 2> against_{};
  std::array<QRadioButton*, 3> types_{};
  QLineEdit* label_;
  QCheckBox* save_;
};

// The models' shell in windows: the models' message boxes, options sheets and summaries, the
// selection report and the clipboard, over the application's default options and its summary and
// tooltip settings.
class QtModelShell : public models::ModelShell {
 public:
  QtModelShell(QWidget* parent, grapher::UserMessages& messages, grapher::ProjectLogSink& log,
               graph::GlmOptions& defaults, graph::GamOptions& gamDefaults, graph::LoessOptions& loessDefaults,
               const bool& showModelSummary, const bool& showTips)
      : parent_(parent),
        messages_(messages),
        defaults_(defaults),
        gamDefaults_(gamDefaults),
        loessDefaults_(loessDefaults),
        showModelSummary_(showModelSummary),
        showTips_(showTips),
        windowLog_(log) {}
  grapher::UserMessages& Messages() override { return messages_; }
  grapher::ProjectLogSink& ProjectLog() override { return windowLog_; }
  bool EditGlmOptions(graph::GlmOptions& options, const std::string& caption) override;
  bool EditGamOptions(graph::GamOptions& options, const std::string& caption) override;
  bool EditLoessOptions(graph::LoessOptions& options, const std::string& caption) override;
  bool ShowGlmSummary(const models::CGlmModel& model) override;
  bool ShowGamSummary(const models::CGamModel& model) override;
  bool ShowLoessSummary(const models::CLoessModel& model) override;
  bool ShowReport(const std::string& report) override;
  bool CopyToClipboard(const std::string& text) override;
  graph::GlmOptions& DefaultGlmOptions() override { return defaults_; }
  graph::GamOptions& DefaultGamOptions() override { return gamDefaults_; }
  graph::LoessOptions& DefaultLoessOptions() override { return loessDefaults_; }
  bool ShowModelSummary() const override { return showModelSummary_; }

 private:
  QWidget* parent_;
  grapher::UserMessages& messages_;
  graph::GlmOptions& defaults_;
  graph::GamOptions& gamDefaults_;
  graph::LoessOptions& loessDefaults_;
  const bool& showModelSummary_;
  const bool& showTips_;
  // The log as a fit beside the windows writes to it: on the window's thread, as its window is.
  class WindowThreadLog final : public grapher::ProjectLogSink {
   public:
    explicit WindowThreadLog(grapher::ProjectLogSink& log) : log_(log) {}
    bool AddMessage(const std::string& text, grapher::LogType type, bool timeStamp) override;

   private:
    grapher::ProjectLogSink& log_;
  } windowLog_;
};

}  // namespace gradplot

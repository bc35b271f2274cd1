#pragma once
// The windows of plot construction: "Range of diagram axes" (188) and "Labels and
// Transformations" (203) over their toolkit-free data, and the dialogs the program installs for
// the plot contents to open while a diagram is built.
#include <QDialog>
#include <array>

#include "models/dialogs/BinomialTotalDlg.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "plots/AxesRangeDlg.h"
#include "plots/LblAndTransDlg.h"
#include "plots/PlotDialogs.h"
#include "project/UserMessages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace gradplot {

class AxesRangeForm : public QDialog {
 public:
  AxesRangeForm(graph::plots::AxesRangeDlg& model, grapher::UserMessages& messages, QWidget* parent = nullptr);
  QRadioButton* Fixed() const { return fixed_; }
  QLineEdit* Edit(int index) const { return edits_[index]; }
  void accept() override;

 private:
  void Enable();

  graph::plots::AxesRangeDlg& model_;
  grapher::UserMessages& messages_;
  QRadioButton* automatic_;
  QRadioButton* fixed_;
  std::array<QLineEdit*, 4> edits_{};
};

class LblAndTransForm : public QDialog {
 public:
  LblAndTransForm(graph::plots::LblAndTransDlg& model, grapher::UserMessages& messages, QWidget* parent = nullptr);
  QRadioButton* Transform(int which, int transform) const { return radios_[which][transform]; }
  QLineEdit* Constant(int which) const { return constants_[which]; }
  QLineEdit* Label(int which) const { return labels_[which]; }
  void accept() override;

 private:
  void Choose(int which, int transform);
  void TypeConstant(int which, const QString& text);
  // The label fields into the model before it proposes labels, and back after.
  void TakeLabels();
  void ShowLabels();

  graph::plots::LblAndTransDlg& model_;
  grapher::UserMessages& messages_;
  std::array<std::array<QRadioButton*, 4>, 3> radios_{};
  std::array<QLineEdit*, 3> constants_{};
  std::array<QLabel*, 3> captions_{};
  std::array<QCheckBox*, 3> jitter_{};
  std::array<QLineEdit*, 2> labels_{};
  std::array<QCheckBox*, 2> show_{};
};

// The dialogs the contents open, as windows.
class QtPlotDialogs final : public graph::plots::PlotDialogs {
 public:
  QtPlotDialogs(grapher::UserMessages& messages, QWidget* parent, bool showTips = false)
      : messages_(messages), parent_(parent), showTips_(showTips) {}
  bool LabelsAndTransformations(graph::PlotContents& contents, bool horizontal, bool vertical,
                                const std::string& attributeName, std::vector<float>* x, std::vector<float>* y,
                                std::vector<float>* attribute, bool noJitter) override;
  bool ApproveRescaling(grapher::ScoresBag& species, grapher::ScoresBag& samples,
                        grapher::ScoresBag& explanatory) override;
  bool EditValue(grapher::EditFloatDlg& prompt) override;
  bool ChooseBinomialTotal(models::BinomialTotalDlg& dialog) override;
  void ApproveContourLevels(models::ContourLevelsDlg& dialog) override;

 private:
  grapher::UserMessages& messages_;
  QWidget* parent_;
  bool showTips_;
};

}  // namespace gradplot

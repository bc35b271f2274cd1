#pragma once
// The variable and sample summaries in window form: the modeless numeric summary with its
// histogram, the modal summary of a labels variable and the modeless sample summary. Each shows
// the texts of its model in grapher/project/summaries.

#include <QDialog>

#include "project/summaries/SampleSummary.h"
#include "project/summaries/VarSummaries.h"
#include "project/UserMessages.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace gradplot {

// The frame the histogram of the numeric summary is painted in.
class HistogramFrame : public QWidget {
 public:
  HistogramFrame(const grapher::FloatVSummary& summary, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const grapher::FloatVSummary& summary_;
};

class FloatSummaryDialog : public QDialog {
 public:
  FloatSummaryDialog(grapher::UserMessages& messages, QWidget* parent = nullptr);
  grapher::FloatVSummary& Model() { return model_; }
  // Shows new values; false when there was nothing new.
  bool Refresh();
  // Cleared when the dialog is closed (it hides, it is not destroyed).
  bool visibleFlag = false;
  void reject() override;

 private:
  void Copy();
  grapher::UserMessages& messages_;
  grapher::FloatVSummary model_;
  QLabel* name_;
  QLabel* kind_;
  QLabel* size_;
  QLabel* stats_[7];
  HistogramFrame* histogram_;
  QPushButton* copy_;
};

class LabelSummaryDialog : public QDialog {
 public:
  LabelSummaryDialog(const grapher::LabelVSummary& model, grapher::UserMessages& messages, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }

 private:
  const grapher::LabelVSummary& model_;
  grapher::UserMessages& messages_;
  QListWidget* list_;
};

// The summary of a variable of any kind: its name, kind and length.
class AnyVariableSummaryDialog : public QDialog {
 public:
  AnyVariableSummaryDialog(const std::string& name, int length, int kind, bool showTips, QWidget* parent = nullptr);
};

class SampleSummaryDialog : public QDialog {
 public:
  explicit SampleSummaryDialog(QWidget* parent = nullptr);
  // The four parts in the order species, environmental, supplementary, covariables.
  void Show(const std::string& sampleLabel, const grapher::SpeciesSummary& species,
            const grapher::SamplePart& environmental, const grapher::SamplePart& supplementary,
            const grapher::SamplePart& covariables);
  bool visibleFlag = false;
  void reject() override;

 private:
  struct Part {
    QLabel* source;
    QLabel* count;
    QLabel* caption;
    QListWidget* list;
  };
  Part MakePart(const QString& title, QGridLayout* grid, int column);
  static void Fill(Part& part, const grapher::SamplePart& model);
  Part parts_[4];
  QLabel* n2_;
  QLabel* shannon_;
};

}  // namespace gradplot

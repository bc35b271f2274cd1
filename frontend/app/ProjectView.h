/*
 * A widget that holds no project: its user calls showSummary() after a change and connects to the
 * buttons through the accessors. A copy of the last input stays in the view, so switching between
 * data files needs no call back to the project.
 */
#pragma once
// The project view: the summary of a project (data files, sizes, analysis, further options)
// and its commands. It shows the summary model and forwards the buttons.
#include <QWidget>

#include "app/ProjectSummary.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace gradwin {

class ProjectView : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectView(QWidget* parent = nullptr);

  // Replaces everything shown and goes back to the species file, whichever data file was chosen
  // before.
  void showSummary(const ProjectSummaryInput& input, const GrapherLimits& limits);
  // Filled from construction on, because the constructor shows an empty project.
  const ProjectSummary& summary() const { return summary_; }

  QPushButton* optionsButton() const { return options_; }
  QPushButton* analyzeButton() const { return analyze_; }
  QPushButton* grapherButton() const { return grapher_; }
  QPushButton* helpButton() const { return help_; }
  QPushButton* saveLogButton() const { return saveLog_; }
  QPushButton* fsSummaryButton() const { return fsSummary_; }
  QListWidget* optionList() const { return list_; }
  QLineEdit* pathField() const { return path_; }
  QLineEdit* samplesField() const { return samples_; }
  QLineEdit* analysisField() const { return analysis_; }

 private:
  void showData(DataChoice choice);

  // input_ and summary_ are set together in showSummary(), so they describe the same state of the
  // project.
  ProjectSummaryInput input_;
  ProjectSummary summary_;
  QRadioButton* species_;
  QRadioButton* environment_;
  QRadioButton* covariables_;
  QLineEdit* path_;
  QLineEdit* samples_;
  QLineEdit* variables_;
  QLineEdit* analysis_;
  QCheckBox* forward_;
  QCheckBox* permutation_;
  QListWidget* list_;
  QPushButton* options_;
  QPushButton* analyze_;
  QPushButton* grapher_;
  QPushButton* help_;
  QPushButton* saveLog_;
  QPushButton* fsSummary_;
};

}  // namespace gradwin

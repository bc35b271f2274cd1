#pragma once
// "Project Summary": what analysis made the project and, for one source data set at a time,
// where its file is and what it holds. Nothing here edits the project.
#include <QWidget>
#include <vector>

#include "app/ProjectStatus.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace gradplot {

class ProjectStatusView : public QWidget {
  Q_OBJECT
 public:
  ProjectStatusView(const grapher::ProjectDoc& project, bool showTips, QWidget* parent = nullptr);
  QLineEdit* field(int index) const { return fields_[static_cast<std::size_t>(index)]; }  // method, samples, ...
  QCheckBox* accessible() const { return accessible_; }

 private:
  void showDataSet(int index);

  std::vector<DataSetFacts> sets_;
  QComboBox* dataSets_;
  std::vector<QLineEdit*> fields_;  // method, samples, variables, format, file, model
  QCheckBox* forward_;
  QCheckBox* permutation_;
  QCheckBox* accessible_;
};

}  // namespace gradplot

#pragma once
// "Workspace Settings": the nine workspace options the user chooses; OK writes them back,
// Cancel changes nothing.
#include <QDialog>
#include <vector>

#include "app/AppOptions.h"

class QCheckBox;

namespace gradplot {

class WorkspaceDialog : public QDialog {
  Q_OBJECT
 public:
  WorkspaceDialog(AppOptions& options, QWidget* parent = nullptr);
  QCheckBox* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  void accept() override;

 private:
  AppOptions& options_;
  std::vector<QCheckBox*> boxes_;
};

}  // namespace gradplot

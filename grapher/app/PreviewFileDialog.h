#pragma once
// The open dialogs for graph files ("Open GradPlot Graph", several at once) and project files
// ("Open GradPlot Project") with a line under the list that previews the selected file.
#include <QFileDialog>

#include "app/FilePreview.h"

class QLabel;

namespace gradplot {

class PreviewFileDialog : public QFileDialog {
  Q_OBJECT
 public:
  PreviewFileDialog(PreviewKind kind, bool showTips, QWidget* parent = nullptr);
  QLabel* preview() const { return preview_; }
  // Shows the preview of these paths (the list's selection).
  void showPreview(const QStringList& selected);

  // Runs the dialog; the chosen paths in the dialog's order, none on Cancel.
  static QStringList choose(PreviewKind kind, bool showTips, QWidget* parent);

 private:
  void selectionChanged();

  PreviewKind kind_;
  QLabel* preview_;
};

}  // namespace gradplot

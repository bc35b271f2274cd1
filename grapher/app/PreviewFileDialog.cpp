/*
 * Extends Qt's file dialog with a panel of text about the selected files. The constructor places
 * the panel in the dialog's grid and connects the signals that announce a new selection. These
 * lead to selectionChanged(), which gathers paths from the visible file view and hands them to
 * showPreview() to be described. Entering a directory goes straight to showPreview() with no
 * paths.
 */
#include "app/PreviewFileDialog.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTimer>
#include <QTreeView>

#include "dialogs/DisplayText.h"
#include "forms/DialogTopic.h"
#include "dialogs/PlainText.h"

namespace gradplot {

PreviewFileDialog::PreviewFileDialog(PreviewKind kind, bool showTips, QWidget* parent)
    : QFileDialog(parent), kind_(kind) {
  const bool graph = kind == PreviewKind::Graph;
  // This comes before the calls to layout() and findChildren() below, which need the widgets of
  // Qt's own dialog.
  setOption(QFileDialog::DontUseNativeDialog);  // the preview lives in the dialog's own layout
  SetDialogTopic(*this, 221);
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(graph ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  setWindowTitle(graph ? QStringLiteral("Open GradPlot Graph") : QStringLiteral("Open GradPlot Project"));
  setDefaultSuffix(graph ? QStringLiteral("gph") : QStringLiteral("gpw"));
  setNameFilters({graph ? QStringLiteral("GradPlot Graphs (*.gph)") : QStringLiteral("GradPlot Projects (*.gpw)"),
                  QStringLiteral("All Files (*)")});

  preview_ = platform::plainLabel(QString(), this);
  preview_->setWordWrap(true);
  preview_->setMinimumHeight(preview_->fontMetrics().lineSpacing() * 3);
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  preview_->setFrameShape(QFrame::StyledPanel);
  if (showTips) preview_->setToolTip(QStringLiteral("Provides short summary of the contents of the currently selected file"));
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    // Two new rows go below the existing ones; a column span of -1 reaches to the grid's right
    // edge.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Selected GradPlot file properties:"), this), row, 0, 1, -1);
    grid->addWidget(preview_, row + 1, 0, 1, -1);
  }
  showPreview({});
  // The detail view's size, type and date columns fit their contents; the name takes the rest.
  for (auto* tree : findChildren<QTreeView*>()) {
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    // This sets the mode of all columns, so the name column's own mode has to follow it.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  // The side bar is wide enough for its entries' names.
  if (auto* sidebar = findChild<QAbstractItemView*>(QStringLiteral("sidebar")))
    sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8);
  // The views update their selection after the dialog reports the new current file: the
  // preview reads the selection once they have.
  for (auto* view : findChildren<QAbstractItemView*>())
    if (view->selectionModel())
      connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
  // The timer is tied to the dialog, so a pending update is dropped if the dialog is destroyed
  // first.
  connect(this, &QFileDialog::currentChanged, this,
          [this] { QTimer::singleShot(0, this, [this] { selectionChanged(); }); });
  connect(this, &QFileDialog::directoryEntered, this, [this] { showPreview({}); });
}

void PreviewFileDialog::showPreview(const QStringList& selected) {
  std::vector<std::string> paths;
  for (const QString& path : selected) paths.push_back(platform::pathOf(path));
  preview_->setText(platform::displayText(describeSelection(paths, kind_)));
}

void PreviewFileDialog::selectionChanged() {
  // The list (or the detail view) the user selects in.
  QStringList selected;
  for (auto* view : findChildren<QAbstractItemView*>()) {
    // The side bar also is an item view, but its model is no file system model, so its selection
    // is not read.
    if (!view->isVisible() || !view->selectionModel() || !qobject_cast<QFileSystemModel*>(view->model())) continue;
    // selectedRows() gives one index for each row; selectedIndexes() would repeat a file for each
    // column of the detail view.
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
      selected << index.data(QFileSystemModel::FilePathRole).toString();
    break;
  }
  showPreview(selected);
}

QStringList PreviewFileDialog::choose(PreviewKind kind, bool showTips, QWidget* parent) {
  PreviewFileDialog dialog(kind, showTips, parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace gradplot

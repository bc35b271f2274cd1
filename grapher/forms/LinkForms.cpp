/*
 * Lets the user decide which linked graph files to open or drop, and finds files on disk. The form
 * works on a model: Fill writes its rows and check marks into the list, StoreChecks takes the
 * marks back, and deletions go to the model first, followed by a new Fill. ManageDependentGraphs
 * runs the form and passes the model's flags to its caller. QtLinkFinder answers file checks, file
 * choices and questions through the file system and Qt dialogs.
 */
#include "forms/LinkForms.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "dialogs/DisplayText.h"
#include "dialogs/FileFilter.h"
#include "forms/QtUserMessages.h"

namespace gradplot {

ManageGraphsForm::ManageGraphsForm(grapher::ReEstablishDlg& model, QWidget* parent, grapher::UserMessages* messages,
                                   const std::string& projectPath)
    : QDialog(parent),
      model_(model),
      ownMessages_(messages ? nullptr : std::make_unique<QtUserMessages>(this)),
      messages_(messages ? *messages : *ownMessages_),
      list_(new QListWidget),
      delete_(new QPushButton(tr("&Delete"))) {
  setWindowTitle(projectPath.empty() ? tr("Manage Dependent Graphs")
                                     : tr("Project ") + platform::displayPath(projectPath));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->addButton(delete_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(delete_, &QPushButton::clicked, this, &ManageGraphsForm::OnDelete);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Please check the graph files you want to be opened")));
  layout->addWidget(list_);
  layout->addWidget(buttons);
  Fill();
}

void ManageGraphsForm::Fill() {
  list_->clear();
  const std::vector<std::string> rows = model_.RowNames();
  int widest = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    auto* item = new QListWidgetItem(platform::displayPath(rows[row]), list_);
    widest = std::max(widest, list_->fontMetrics().horizontalAdvance(item->text()));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(model_.IsChecked(row) ? Qt::Checked : Qt::Unchecked);
  }
  // Room for the check box beside the longest (already shortened) path.
  list_->setMinimumWidth(std::max(list_->minimumWidth(), widest + 4 * list_->fontMetrics().height()));
  delete_->setEnabled(list_->count() > 0);
}

void ManageGraphsForm::OnDelete() {
  if (list_->count() == 0) return;
  std::vector<int> rows;
  for (const QListWidgetItem* item : list_->selectedItems()) rows.push_back(list_->row(item));
  if (rows.empty()) {
    messages_.Show("Cannot delete references with no\r\nreference selected!", grapher::UserMessages::Icon::Information,
                   708);
    return;
  }
  if (!messages_.AskYesNo("Really remove the references to selected graphs?", 709)) return;
  StoreChecks();  // the other rows keep their marks
  // Descending order, so that removing a row cannot shift the ones still to be removed: with 1 and
  // 3 chosen, 3 goes first and 1 keeps its number.
  std::sort(rows.rbegin(), rows.rend());
  for (int row : rows) model_.OnDelete(static_cast<std::size_t>(row));
  Fill();
  // rows.back() is now the lowest removed row. If 3 and 4 of five rows go, min(3, 2) selects row
  // 2, the new last one; an emptied list gives -1, no current row.
  list_->setCurrentRow(std::min(rows.back(), list_->count() - 1));
}

void ManageGraphsForm::StoreChecks() {
  // List rows and model rows must still match here, so OnDelete calls this before it removes
  // anything.
  for (int row = 0; row < list_->count(); ++row)
    model_.SetChecked(static_cast<std::size_t>(row), list_->item(row)->checkState() == Qt::Checked);
}

void ManageGraphsForm::accept() {
  // Check marks live only in the list until now; the model needs them before the caller reads its
  // flags.
  StoreChecks();
  QDialog::accept();
}

bool ManageDependentGraphs(QWidget* parent, const std::vector<std::string>& names, std::vector<bool>& open,
                           std::vector<bool>& remove, const std::string& projectPath) {
  grapher::ReEstablishDlg model(names);
  ManageGraphsForm form(model, parent, nullptr, projectPath);
  // On Cancel both vectors keep their former contents, even if rows were deleted in the dialog,
  // because those deletions touched only the local model.
  if (form.exec() != QDialog::Accepted) return false;
  open = model.OpenFlags();
  remove = model.DeleteFlags();
  return true;
}

bool QtLinkFinder::FileExists(const std::string& path) {
  std::error_code error;
  // The error_code overload turns a failed lookup into false instead of an exception; a directory
  // gives false as well.
  return std::filesystem::is_regular_file(path, error);
}

bool QtLinkFinder::FindFile(const std::string& title, const std::string& filter, const std::string& start,
                            std::string& chosen) {
  QFileDialog dialog(parent_, QString::fromStdString(title));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setNameFilter(QString::fromStdString(platform::dialogFilter(filter)));
  if (!start.empty()) {
    // The old path need not exist any more: it is only split into a folder to open in and a file
    // name to suggest.
    const QFileInfo old(platform::displayPath(start));
    dialog.setDirectory(old.absolutePath());
    dialog.selectFile(old.fileName());
  }
  // chosen is written only after an accepted dialog with a file, so a cancelled search leaves it
  // as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosen = platform::pathOf(dialog.selectedFiles().front());
  return true;
}

bool QtLinkFinder::AskYesNo(const std::string& text, int helpId) {
  return QtUserMessages(parent_).AskYesNo(text, helpId);
}

}  // namespace gradplot

/*
 * Builds the merge window, keeps its list in step with the model and starts the merge. Adding and
 * clearing change the model first, and showFiles then rebuilds the list from it. Dragging changes
 * the list alone, so runMerge copies the rows back into the model before it takes the other
 * controls. The merge then works on a copied request under a progress display, and its messages
 * and file dialog are passed to the window thread.
 */
#include "merge/app/MergeDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/AboutBox.h"
#include "dialogs/DisplayText.h"
#include "GradixVersion.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "io/KnownFiles.h"
#include "dialogs/NumberEdit.h"
#include "dialogs/WindowThread.h"
#include "dialogs/WorkBesideWindows.h"

namespace merge {
namespace {

// Descriptions and patterns alternate between single bars, and a double bar closes the list.
constexpr std::string_view kDataFilter = "Gradix data files (*.dta)|*.dta|All Files (*.*)|*.*||";
constexpr std::string_view kTabFilter = "Tabs-separated format (*.txt)|*.txt|All Files (*.*)|*.*||";

}  // namespace

MergeDialog::MergeDialog(GradDatDEntry reader, platform::UserPrompt& prompt, platform::HelpService* help,
                         QWidget* parent)
    : QDialog(parent), reader_(reader), prompt_(prompt), help_(help) {
  setWindowTitle("GradMerge");
  // The dialog's help context (help/topics.map): 0x20000 plus its number, as F1 and a click in
  // context help show it.
  platform::ContextHelpMode::setContext(this, 0x20000 + 102);
  files_ = new QListWidget(this);
  // Rows can be moved within the list, but nothing can be dropped in from outside.
  files_->setDragDropMode(QAbstractItemView::InternalMove);
  files_->setMinimumSize(420, 160);
  add_ = new QPushButton("Add files ...", this);
  clear_ = new QPushButton("Clear the list", this);
  // The same limits are checked again in MergeDialogModel::take, so the two places must agree.
  occurrences_ = new platform::NumberEdit(0, kMaxOccurrences, this);
  noNameCheck_ = new QCheckBox("Do not check the names of samples beyond the first file", this);
  tabOutput_ = new QCheckBox("Write merged table in TAB-separated values format", this);
  merge_ = new QPushButton("Merge", this);
  merge_->setDefault(true);
  auto* exit = new QPushButton("Exit", this);
  auto* help_button = new QPushButton("Help ...", this);
  // Buttons in a QDialog are auto-default unless told otherwise, and the one with the focus would
  // take Enter from Merge.
  for (QPushButton* button : {add_, clear_, exit, help_button}) button->setAutoDefault(false);

  auto* listButtons = new QVBoxLayout;
  listButtons->addWidget(add_);
  listButtons->addWidget(clear_);
  listButtons->addStretch();
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(files_, 1);
  listRow->addLayout(listButtons);
  auto* occurrenceRow = new QHBoxLayout;
  occurrenceRow->addWidget(new QLabel("Exclude variables with less than ", this));
  occurrenceRow->addWidget(occurrences_);
  occurrenceRow->addWidget(new QLabel("positive values", this));
  occurrenceRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(merge_);
  buttons->addStretch();
  buttons->addWidget(help_button);
  buttons->addWidget(exit);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Combine variables (columns) of the following Gradix-format files:", this));
  layout->addLayout(listRow);
  layout->addLayout(occurrenceRow);
  layout->addWidget(noNameCheck_);
  layout->addWidget(tabOutput_);
  layout->addLayout(buttons);

  connect(add_, &QPushButton::clicked, this, &MergeDialog::addFiles);
  connect(clear_, &QPushButton::clicked, this, &MergeDialog::clearList);
  connect(merge_, &QPushButton::clicked, this, &MergeDialog::runMerge);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  connect(help_button, &QPushButton::clicked, this, [this] {
    // The help service may be null, and the button then does nothing.
    if (help_) help_->showContents();
  });
  // The window menu's "About" entry has no place in a Qt dialog: it is in the context menu.
  auto* about = new QAction("&About GradMerg...", this);
  connect(about, &QAction::triggered, this, [this] {
    const QString text = QStringLiteral("GradMerge Version %1").arg(QLatin1String(gradix::kVersion));
    platform::AboutBox("About GradMerge", text, this).exec();
  });
  addAction(about);
  // This policy makes the right-click menu out of the widget's own actions. Screenshots.cpp
  // triggers the first of them as the About entry, so another action must not be added ahead of
  // it.
  setContextMenuPolicy(Qt::ActionsContextMenu);

  // The controls start from the model: a threshold of 0 and an empty list, which leaves Merge
  // disabled.
  occurrences_->setValue(model_.minOccurrences());
  showFiles();
}

// Rebuilds the whole list, so it must be emptied first. runMerge later gets the paths back from
// the item texts through pathOf, so displayPath must give a text that pathOf can turn back.
void MergeDialog::showFiles() {
  files_->clear();
  for (const std::string& path : model_.files()) files_->addItem(platform::displayPath(path));
  merge_->setEnabled(model_.mergeEnabled());
}

QStringList MergeDialog::askInputFiles(const platform::FileDialogRequest& request) {
  return platform::askOpenFiles(this, request);
}

QString MergeDialog::askOutputFile(const platform::FileDialogRequest& request, const platform::RefusedName& refused) {
  return platform::askSaveFile(this, request, refused, engine::knownFileText);
}

void MergeDialog::addFiles() {
  std::vector<std::string> chosen;
  // New files go after those already listed, and a file chosen twice is listed twice. An empty
  // answer changes nothing.
  for (const QString& path : askInputFiles({QString(), kDataFilter, "dta"})) chosen.push_back(platform::pathOf(path));
  model_.addFiles(chosen);
  showFiles();
}

void MergeDialog::clearList() {
  model_.clearFiles();
  showFiles();
}

void MergeDialog::runMerge() {
  // The list's order is the merge order, after any dragging.
  std::vector<std::string> order;
  for (int row = 0; row < files_->count(); ++row) order.push_back(platform::pathOf(files_->item(row)->text()));
  model_.setFiles(order);
  // A message here means the threshold was not accepted. The focus goes back to its field and no
  // merge starts, though the model already holds the order and both switches.
  if (const auto error = model_.take(occurrences_->text().toStdString(), noNameCheck_->isChecked(),
                                     tabOutput_->isChecked())) {
    prompt_.tell(*error, platform::MessageIcon::Warning);
    occurrences_->setFocus();
    return;
  }
  // The merge runs beside the window on its own copy of the request; its boxes and the output
  // file's dialog are the window thread's.
  const MergeRequest request = model_.request();
  // The merge reports from its worker thread, so it gets this wrapper instead of prompt_ itself.
  platform::WindowThreadPrompt workerPrompt(prompt_);
  // A name the merge refuses (one of its files, the initialization file) is refused in the
  // dialog, which comes back for another.
  const auto refused = [this, &request](const QString& path) {
    // An empty text means the name is accepted. The lambda runs inside the file dialog, already on
    // the window thread, so it can use prompt_ directly.
    const std::string refusal = outputRefusal(request, platform::pathOf(path));
    if (!refusal.empty()) prompt_.tell(refusal, platform::MessageIcon::Warning);
    return !refusal.empty();
  };
  // Called by the merge when it needs an output name. The path is read straight after
  // onWindowThread, so that call must not return before the dialog has closed. An empty path is
  // handed on as no answer.
  const auto askPath = [this, &refused](bool tab) -> std::optional<std::string> {
    QString path;
    platform::onWindowThread([&] {
      path = tab ? askOutputFile({"merged.txt", kTabFilter, "txt"}, refused)
                 : askOutputFile({"merged.dta", kDataFilter, "dta"}, refused);
    });
    if (path.isEmpty()) return std::nullopt;
    return platform::pathOf(path);
  };
  // The lambda holds the request, the prompt and askPath by reference, so they must stay alive
  // until the work is done.
  platform::runWithProgress(this, "GradMerge", [&](platform::WorkProgress& progress) {
    // The namespace is needed: inside the class, plain runMerge would name this member function.
    merge::runMerge(request, reader_, workerPrompt, askPath, progress);
  });
}

}  // namespace merge

/*
 * Shows the workspace options as check boxes in three groups and writes them back on OK. The table
 * kOptions drives both ways: the constructor makes one box per row and keeps them in boxes_ in row
 * order, and accept stores box i through row i's member pointer. The dialog works on the caller's
 * AppOptions by reference, so that object must outlive it.
 */
#include "app/WorkspaceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gradplot {
namespace {

struct Option {
  bool AppOptions::*field;
  const char* text;
  const char* tip;
  // Also the index into the constructor's titles, groups and layouts, so a new group needs all
  // three arrays and the loop bound of 3 extended.
  int group;  // 0 projects, 1 log, 2 tips
};

// Row order is the order of boxes_, hence the number that box() takes, and the order shown within
// a group.
const Option kOptions[] = {
    {&AppOptions::reopenLastProject, "&Reopen project opened at the end of last session",
     "GradPlot project left open at the end of last GradPlot session will be reopened", 0},
    {&AppOptions::reopenGraphsWithProject, "O&ffer loading of existing graphs when opening a project",
     "Popup window shows list of existing graphs that can be opened with project", 0},
    {&AppOptions::showProjectStatOnOpen, "Display Project &Details window when opening a project",
     "Display additional view, listing variables available in the project", 0},
    {&AppOptions::descriptionBitmaps, "&Illustrate diagram explanation with bitmaps",
     "Disable this option if the bitmaps are not appropriately displayed", 0},
    {&AppOptions::saveLogs, "Save &Log contents (in project files)",
     "Make the logs permanent by storing them in the .GPW files", 1},
    {&AppOptions::logProblems, "&Errors and warnings", "Show problems that occur during the work with the project", 1},
    {&AppOptions::logGraphs, "Sa&ved graph and project files", "Log saving of new graphs within files", 1},
    {&AppOptions::logSettings, "&Other information", "Show other types of information (changed settings etc.)", 1},
    {&AppOptions::showTips, "Enable &tips in dialog boxes",
     "Supplement dialog boxes with tooltips like the one you read right now", 2},
};

}  // namespace

WorkspaceDialog::WorkspaceDialog(AppOptions& options, QWidget* parent) : QDialog(parent), options_(options) {
  setWindowTitle(QStringLiteral("Workspace Settings"));
  const char* const titles[] = {"GradPlot Projects", "Project Log Settings", "Popup tips"};
  QGroupBox* groups[3];
  QVBoxLayout* layouts[3];
  auto* layout = new QVBoxLayout(this);
  for (int g = 0; g < 3; ++g) {
    groups[g] = new QGroupBox(QString::fromLatin1(titles[g]), this);
    layouts[g] = new QVBoxLayout(groups[g]);
    layout->addWidget(groups[g]);
  }
  for (const Option& option : kOptions) {
    // Put in just before the logProblems box, the label stands below the save option and above the
    // three kinds of message it introduces.
    if (option.group == 1 && option.field == &AppOptions::logProblems)
      layouts[1]->addWidget(new QLabel(QStringLiteral("Enable logging of: "), groups[1]));
    auto* box = new QCheckBox(QString::fromLatin1(option.text), groups[option.group]);
    box->setChecked(options.*option.field);
    // Reads the setting as it is when the dialog is built, so ticking the tips box brings no tips
    // to this dialog while it is open.
    if (options.showTips) box->setToolTip(QString::fromLatin1(option.tip));
    layouts[option.group]->addWidget(box);
    boxes_.push_back(box);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  if (options.showTips) {
    buttons->button(QDialogButtonBox::Ok)->setToolTip(QStringLiteral("Close this dialog and store its setting"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setToolTip(QStringLiteral("Close this dialog and cancel any changes made here"));
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void WorkspaceDialog::accept() {
  // Stored before the base class closes the dialog, so that code run by its accepted signal
  // already sees the new values.
  for (std::size_t i = 0; i < boxes_.size(); ++i) options_.*kOptions[i].field = boxes_[i]->isChecked();
  QDialog::accept();
}

}  // namespace gradplot

/*
 * Lets the user answer one selection step by including or testing a candidate, or by stopping. The
 * model supplies the list texts, the fit figures and the verdict on each button; the dialog
 * supplies the row chosen. A verdict with an answer is stored and closes the dialog, while one
 * without leaves it open after a message. The caller reads the answer once exec() has returned.
 */
#include "runui/SelectionStepDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "runui/ControlTopics.h"
#include "fonts/FixedPitchFont.h"

namespace gradwin::runui {

QTreeWidget* tabbedList(QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setColumnCount(2);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setFont(platform::fixedPitchFont());
  list->setMinimumHeight(list->fontMetrics().height() * 8);
  return list;
}

void fillTabbedList(QTreeWidget& list, const std::vector<std::string>& texts) {
  list.clear();
  for (const std::string& text : texts) {
    // Only the first tab splits: "A<TAB>0.25" fills both columns with "A" and "0.25". Without a
    // tab, find() gives npos, substr() takes the whole text and the second column stays empty.
    const auto tab = text.find('\t');
    QStringList columns{platform::displayText(text.substr(0, tab))};
    if (tab != std::string::npos) columns << platform::displayText(text.substr(tab + 1));
    list.addTopLevelItem(new QTreeWidgetItem(columns));
  }
  // The widths are measured from the items present, so this must follow the filling.
  list.resizeColumnToContents(0);
  list.resizeColumnToContents(1);
}

SelectionStepDialog::SelectionStepDialog(QWidget* parent, run::SelectionStepModel& model, MessageBoxes& boxes,
                                         DialogHelp help)
    : QDialog(parent), model_(model), boxes_(boxes), help_(std::move(help)) {
  setWindowTitle(tr("Forward Selection Step"));
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  candidates_ = tabbedList(this);
  selected_ = tabbedList(this);
  selected_->setSelectionMode(QAbstractItemView::NoSelection);
  selected_->setSortingEnabled(false);

  std::vector<std::string> candidateTexts;
  // Rows keep the model's order, because a row's index is what goes back to the model. Sorting
  // this list would make the buttons act on the wrong candidate.
  for (const run::CandidateItem& item : model_.candidates()) candidateTexts.push_back(item.text);
  fillTabbedList(*candidates_, candidateTexts);
  fillTabbedList(*selected_, model_.selected());
  // The index refers to a row, so the list must be filled first.
  if (const auto initial = model_.initialSelection()) candidates_->setCurrentItem(candidates_->topLevelItem(*initial));

  include_ = new QPushButton(tr("&Include variable"));
  include_->setDefault(true);
  test_ = new QPushButton(tr("Test &variable"));
  test_->setEnabled(model_.testEnabled());
  stop_ = new QPushButton(tr("&Stop selection"));
  auto* helpButton = new QPushButton(tr("&Help"));
  // The row is read at the click, so the model judges the selection as it is then, including none
  // at all.
  connect(include_, &QPushButton::clicked, this, [this] { finish(model_.include(selectedItem())); });
  connect(test_, &QPushButton::clicked, this, [this] { finish(model_.test(selectedItem())); });
  connect(stop_, &QPushButton::clicked, this, [this] { finish(run::SelectionStepModel::stop()); });
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (help_.context) help_.context(1219);
  });

  auto* fit = new QHBoxLayout;
  fit->addWidget(new QLabel(tr("The variables selected so far explain ")));
  auto* selectedFit = new QLabel(platform::displayText(model_.selectedFitText()));
  auto* totalFit = new QLabel(platform::displayText(model_.totalFitText()));
  fit->addWidget(selectedFit);
  fit->addWidget(new QLabel(tr("of")));
  fit->addWidget(totalFit);
  fit->addStretch(1);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {include_, test_, stop_, helpButton}) buttons->addWidget(b);
  buttons->addStretch(1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(candidates_, 0, 0);
  layout->addLayout(buttons, 0, 1, 3, 1);
  layout->addWidget(new QLabel(tr("The following variables were already selected:")), 1, 0);
  layout->addWidget(selected_, 2, 0);
  layout->addLayout(fit, 3, 0, 1, 2);

  // The ids are the keys of selectionStepTopic. Help has id 9, which that table lacks, so its
  // pop-up topic is 0.
  tagControls({{include_, 1}, {stop_, 2}, {helpButton, 9}, {candidates_, 101}, {test_, 103}, {selected_, 104},
               {selectedFit, 150}, {totalFit, 151}});
}

int SelectionStepDialog::whatsThisContext(QWidget* widget) const { return controlTopic(widget, selectionStepTopic); }

bool SelectionStepDialog::event(QEvent* event) {
  // A help request ends here; any other event goes on to QDialog, without which the window would
  // not work.
  return answerControlHelp(this, event, help_, selectionStepTopic) || QDialog::event(event);
}

std::optional<int> SelectionStepDialog::selectedItem() const {
  QTreeWidgetItem* item = candidates_->currentItem();
  // An item can be current without being selected, for instance after a Ctrl+click clears it, so
  // both are checked. The index returned counts from 0.
  if (!item || !item->isSelected()) return std::nullopt;
  return candidates_->indexOfTopLevelItem(item);
}

void SelectionStepDialog::finish(const run::StepButtonResult& result) {
  // A refusal brings its own message number and help context, and the dialog stays open for
  // another choice.
  if (!result.answer) {
    boxes_.showNumbered(run::kNoVariableSelected, kBoxExclamation, result.messageNumber, result.helpContext);
    return;
  }
  // The answer is stored before the dialog closes, so it is ready when exec() returns.
  answer_ = *result.answer;
  accept();
}

// Escape stops the selection, as the Stop button does.
void SelectionStepDialog::reject() {
  // QDialog also sends the caption's close button here, so closing the window answers 0 too.
  answer_ = 0;
  QDialog::reject();
}

}  // namespace gradwin::runui

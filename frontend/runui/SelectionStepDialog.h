#pragma once
// One step of a hand-driven forward selection: the candidates best first, the variables
// already selected, and the buttons that include or test a candidate or stop the selection.
#include <QDialog>

#include "runui/ControlHelp.h"
#include "services/MessageBoxes.h"
#include "run/SelectionStepModel.h"

class QPushButton;
class QTreeWidget;

namespace gradwin::runui {

class SelectionStepDialog : public QDialog {
  Q_OBJECT
 public:
  SelectionStepDialog(QWidget* parent, run::SelectionStepModel& model, MessageBoxes& boxes,
                      DialogHelp help);

  // The answer for the engine once the dialog has closed: n include, -n test, 0 stop.
  int answer() const { return answer_; }

  QTreeWidget* candidateList() const { return candidates_; }
  QTreeWidget* selectedList() const { return selected_; }
  QPushButton* includeButton() const { return include_; }
  QPushButton* testButton() const { return test_; }
  QPushButton* stopButton() const { return stop_; }

  void reject() override;

  // The topic that the caption's "?" pops up for a widget of the window.
  int whatsThisContext(QWidget* widget) const;

 protected:
  bool event(QEvent* event) override;

 private:
  std::optional<int> selectedItem() const;
  void finish(const run::StepButtonResult& result);

  run::SelectionStepModel& model_;
  MessageBoxes& boxes_;
  DialogHelp help_;
  QTreeWidget* candidates_;
  QTreeWidget* selected_;
  QPushButton* include_;
  QPushButton* test_;
  QPushButton* stop_;
  int answer_ = 0;
};

// A list of "text<TAB>value" items in two columns, the first as wide as its widest text.
QTreeWidget* tabbedList(QWidget* parent);
void fillTabbedList(QTreeWidget& list, const std::vector<std::string>& texts);

}  // namespace gradwin::runui

#pragma once
// The forward-selection summary: the marginal and the conditional effects in two tables,
// which Copy puts on the clipboard as TAB-separated text.
#include <QDialog>

#include "runui/ControlHelp.h"
#include "services/MessageBoxes.h"
#include "run/SelectionLog.h"

class QTreeWidget;
class QPushButton;

namespace gradwin::runui {

class SelectionSummaryDialog : public QDialog {
  Q_OBJECT
 public:
  SelectionSummaryDialog(QWidget* parent, run::SelectionLog log, bool tests, MessageBoxes& boxes,
                         DialogHelp help);

  QTreeWidget* marginalList() const { return marginal_; }
  QTreeWidget* conditionalList() const { return conditional_; }
  QPushButton* copyButton() const { return copy_; }

  // The topic that the caption's "?" pops up for a widget of the window.
  int whatsThisContext(QWidget* widget) const;

 protected:
  bool event(QEvent* event) override;

 private:
  run::SelectionLog log_;
  bool tests_;
  MessageBoxes& boxes_;
  DialogHelp help_;
  QTreeWidget* marginal_;
  QTreeWidget* conditional_;
  QPushButton* copy_;
};

}  // namespace gradwin::runui

#pragma once
// The result of one permutation test during a hand-driven forward selection, or why the test
// could not be done.
#include <QDialog>

#include "runui/ControlHelp.h"
#include "run/TestReportText.h"

class QLabel;

namespace gradwin::runui {

class TestReportDialog : public QDialog {
  Q_OBJECT
 public:
  TestReportDialog(QWidget* parent, const run::TestReportText& report, DialogHelp help);
  // The four values as shown: variable, permutations, F value, P-value.
  QStringList values() const;

  // The topic that the caption's "?" pops up for a widget of the window.
  int whatsThisContext(QWidget* widget) const;

 protected:
  bool event(QEvent* event) override;

 private:
  DialogHelp help_;
  std::vector<QLabel*> values_;
};

}  // namespace gradwin::runui

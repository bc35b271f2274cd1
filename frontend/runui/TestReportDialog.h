#pragma once
// The result of one permutation test during a hand-driven forward selection.
#include <QDialog>
#include <functional>

#include "TestReportText.h"

class QLabel;

namespace gradwin::runui {

class TestReportDialog : public QDialog {
  Q_OBJECT
 public:
  TestReportDialog(QWidget* parent, const run::TestReportText& report, std::function<void(int)> openHelp);
  // The four values as shown: variable, permutations, F value, P-value.
  QStringList values() const;

 private:
  std::vector<QLabel*> values_;
};

}  // namespace gradwin::runui

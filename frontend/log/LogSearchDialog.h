#pragma once
// The Find and Replace dialog of the log window (modeless).
#include <QDialog>

#include "log/LogSearch.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace gradwin {

class LogSearchDialog : public QDialog {
  Q_OBJECT
 public:
  explicit LogSearchDialog(QWidget* parent);

  void setReplacing(bool replacing);
  SearchRequest request() const;
  QString replacement() const;

 signals:
  void findNextRequested();
  void replaceRequested();
  void replaceAllRequested();

 private:
  QLineEdit* what_;
  QLineEdit* with_;
  QCheckBox* matchCase_;
  QPushButton* replace_;
  QPushButton* replaceAll_;
  QWidget* withRow_;
};

}  // namespace gradwin

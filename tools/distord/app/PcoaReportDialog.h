#pragma once
// The analysis report in a fixed-pitch read-only text, with the question whether to copy it:
// "Yes" accepts, "No" (the default button) rejects.
#include <QDialog>

class QPlainTextEdit;

namespace distord {

class PcoaReportDialog : public QDialog {
  Q_OBJECT
 public:
  PcoaReportDialog(const QString& report, QWidget* parent = nullptr);
  QString shownText() const;

 private:
  QPlainTextEdit* text_;
};

}  // namespace distord

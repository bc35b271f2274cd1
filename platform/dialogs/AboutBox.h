#pragma once
// A program's About box: its icon, its lines of text and OK.
#include <QDialog>

namespace platform {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  AboutBox(const QString& title, const QString& text, QWidget* parent = nullptr);
};

}  // namespace platform

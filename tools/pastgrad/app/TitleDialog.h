#pragma once
// "Title Line Text": the title line of the new data file, at most 80 characters.
#include <QDialog>

class QLineEdit;

namespace pastgrad {

class TitleDialog : public QDialog {
  Q_OBJECT
 public:
  TitleDialog(const QString& initial, QWidget* parent = nullptr);
  QString title() const;
  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

}  // namespace pastgrad

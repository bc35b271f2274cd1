#pragma once
// A number field with up and down arrows beside it. Unlike a spin box it takes any digits
// typed, so the dialog's own check can refuse a value out of range with its message; the
// arrows and the arrow keys step within the range.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

class NumberEdit : public QWidget {
  Q_OBJECT
 public:
  NumberEdit(int low, int high, QWidget* parent = nullptr);

  QString text() const;
  void setValue(int value);
  void setText(const QString& text);

  QLineEdit* field() const { return field_; }
  QToolButton* upButton() const { return up_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step(int by);

  int low_;
  int high_;
  QLineEdit* field_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform

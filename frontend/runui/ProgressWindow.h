#pragma once
// The box that shows the engine's progress: a window without a caption bar that stays on
// top, headed by the run's title, with the latest progress text below it.
#include <QDialog>

class QLabel;

namespace gradwin::runui {

class ProgressWindow : public QDialog {
  Q_OBJECT
 public:
  ProgressWindow(QWidget* parent, const QString& heading, const QString& text);

  // Shows the text at once, although the caller may not return to its event loop soon.
  void setText(const QString& text);
  void bringToFront();
  QString text() const;

 private:
  QLabel* text_;
};

}  // namespace gradwin::runui

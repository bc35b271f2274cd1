#pragma once
// The box that shows the engine's progress: a window without a caption bar that stays on
// top, headed by the run's title, with the latest progress text below it. It grows to show
// the whole text (up to the screen's width) and only its owner hides it: input stays blocked
// for as long as the work lasts, so Escape does nothing.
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
  // The whole text, as given.
  QString text() const { return text_; }

  void reject() override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label_;
  QString text_;
};

}  // namespace gradwin::runui

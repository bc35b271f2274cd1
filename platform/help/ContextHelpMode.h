#pragma once
// Keyboard help of a program: F1 opens the topic of the window it is pressed in (its help
// context), or the contents for a window without one; Shift+F1 starts context help, in which a
// click on a control shows the topic of the control's help context instead of acting, and
// Escape ends the mode.
#include <QObject>

class QWidget;

namespace platform {

class HelpService;

class ContextHelpMode : public QObject {
  Q_OBJECT
 public:
  // Watches every event of the application while it lives.
  explicit ContextHelpMode(HelpService& help, QObject* parent = nullptr);
  ~ContextHelpMode() override;

  // The context id that a click on `control` (or a control inside it) shows in the mode; set on
  // a window, the topic that F1 shows in it.
  static void setContext(QWidget* control, unsigned long contextId);
  // The context id set on `control` itself; 0 for none.
  static unsigned long contextOf(const QWidget& control);
  // The context id of `control` or of the nearest widget it lies in, up to its window; 0 for none.
  static unsigned long nearestContext(const QWidget& control);

  bool isActive() const { return active_; }
  void start();
  void end();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showWindowTopic(QObject* watched);
  void showClickedTopic(QWidget& clicked);

  HelpService& help_;
  bool active_ = false;
};

}  // namespace platform

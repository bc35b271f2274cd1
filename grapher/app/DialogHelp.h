#pragma once
// Help inside the program's dialogs, where the main window's F1 and Shift+F1 do not reach: F1
// shows the topic of the sheet page or dialog it is pressed in (a message box's Help, the
// contents for a dialog without a topic), Shift+F1 starts What's This, and What's This on a
// control shows the topic of the control's own help context or, without one, of its page or
// dialog; in the main window, whose controls have none, that there is no information.
#include <QObject>

class QWidget;

namespace platform {
class HelpService;
}

namespace gradplot {

class DialogHelp : public QObject {
 public:
  // Watches every event of the application while it lives.
  explicit DialogHelp(platform::HelpService& help, QObject* parent = nullptr);

  // The topic What's This shows for `control` (and F1 for a dialog): the nearest help context
  // set on it or on a widget it lies in, its dialog included (platform::ContextHelpMode::setContext,
  // SetDialogTopic), else its dialog class's; 0 for none.
  static unsigned long TopicOf(const QWidget& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The topic of the page or dialog `focus` lies in; on a sheet's tabs, of the page shown.
  void ShowDialogHelp(QWidget& dialog, QWidget& focus);

  platform::HelpService& help_;
};

}  // namespace gradplot

#include "app/DialogHelp.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QWhatsThis>

#include "app/DialogTopics.h"
#include "help/ContextHelpMode.h"
#include "help/HelpButton.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "dialogs/MessageBox.h"

namespace gradplot {
namespace {

// The dialog a widget lies in; none for the main window and for the help window itself.
QDialog* DialogOf(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  auto* dialog = qobject_cast<QDialog*>(widget->window());
  if (!dialog || qobject_cast<platform::HelpWindow*>(dialog)) return nullptr;
  return dialog;
}

// What's This is answered in every window but the help window itself.
bool AnswersWhatsThis(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && !qobject_cast<platform::HelpWindow*>(widget->window()) && widget->whatsThis().isEmpty();
}

bool IsF1(const QEvent& event) { return static_cast<const QKeyEvent&>(event).key() == Qt::Key_F1; }

// Where F1 was pressed, for its topic: on a sheet's tab bar, the page it shows.
QWidget& HelpPlace(QWidget& focus) {
  if (qobject_cast<QTabBar*>(&focus) && focus.parentWidget())
    if (auto* pages = focus.parentWidget()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        pages && pages->currentWidget())
      return *pages->currentWidget();
  return focus;
}

}  // namespace

DialogHelp::DialogHelp(platform::HelpService& help, QObject* parent) : QObject(parent), help_(help) {
  qApp->installEventFilter(this);
}

unsigned long DialogHelp::TopicOf(const QWidget& control) {
  for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
    if (const unsigned long context = platform::ContextHelpMode::contextOf(*widget)) return context;
    if (widget->isWindow()) return DialogTopic(*widget);
  }
  return 0;
}

void DialogHelp::ShowDialogHelp(QWidget& dialog, QWidget& focus) {
  if (qobject_cast<platform::MessageBox*>(&dialog) && platform::pressHelpButton(dialog)) return;
  if (const unsigned long topic = TopicOf(HelpPlace(focus)))
    help_.showContext(topic);
  else
    help_.showContents();
}

bool DialogHelp::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // F1 in a dialog is the dialog's own key, not a shortcut the dialog shares with the main window.
      if (IsF1(*event) && DialogOf(watched)) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (IsF1(*event)) {
        if (QDialog* dialog = DialogOf(watched)) {
          if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier)
            QWhatsThis::enterWhatsThisMode();
          else
            ShowDialogHelp(*dialog, *static_cast<QWidget*>(watched));
          return true;
        }
      }
      break;
    case QEvent::QueryWhatsThis:
    case QEvent::WhatsThis:
      if (AnswersWhatsThis(watched)) {
        event->accept();
        if (event->type() == QEvent::WhatsThis) {
          // One click answers; the help window and the dialog take clicks again.
          QWhatsThis::leaveWhatsThisMode();
          help_.showContext(TopicOf(*static_cast<QWidget*>(watched)));
        }
        return true;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace gradplot

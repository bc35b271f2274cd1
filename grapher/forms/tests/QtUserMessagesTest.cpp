#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "forms/QtUserMessages.h"
#include "dialogs/MessageBox.h"

namespace {

// Closes the message box that is about to open, after noting what it showed.
void answerNextBox(bool yes, QString& caption, QString& text) {
  QTimer::singleShot(0, [yes, &caption, &text] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<platform::MessageBox*>(window);
      if (!box || !box->isVisible()) continue;
      caption = box->windowTitle();
      text = box->text();
      yes ? box->accept() : box->reject();
      return;
    }
    ADD_FAILURE() << "no message box was open";
  });
}

}  // namespace

TEST(QtUserMessages, ShowsThePlatformBoxUnderTheProgramsCaption) {
  QApplication::setApplicationDisplayName("GradPlot");
  gradplot::QtUserMessages messages(nullptr);
  QString caption, text;
  answerNextBox(true, caption, text);
  messages.Show("First line\r\nsecond line", grapher::UserMessages::Icon::Exclamation, 0);
  EXPECT_EQ(caption, "GradPlot");
  EXPECT_EQ(text, "First line\nsecond line");
  for (const bool yes : {true, false}) {
    answerNextBox(yes, caption, text);
    EXPECT_EQ(messages.AskYesNo("Really remove?", 0), yes);
    EXPECT_EQ(text, "Really remove?");
  }
}

// A question whose Yes deletes or replaces what the user has is answered No by a single Return,
// with or without a Help button; any other question Yes. A box left open is closed after a while.
TEST(QtUserMessages, ReturnAnswersNoToAQuestionThatDeletes) {
  gradplot::QtUserMessages messages(nullptr);
  for (const int helpId : {0, 225}) {
    gradplot::QtUserMessages::ConnectHelp(helpId == 0 ? std::function<void(int)>() : [](int) {});
    for (const bool deletes : {false, true}) {
      QString pressed;
      QTimer::singleShot(0, [&pressed] {
        auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (const auto* button = qobject_cast<QPushButton*>(box->focusWidget())) pressed = button->text().remove('&');
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
      });
      QTimer timeout;
      timeout.setSingleShot(true);
      QObject::connect(&timeout, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
        ADD_FAILURE() << "a message box was left open";
      });
      timeout.start(5000);
      const bool yes = deletes ? messages.AskYesNoDefaultNo("Delete them?", helpId) : messages.AskYesNo("Go on?", helpId);
      EXPECT_EQ(yes, !deletes) << helpId;
      if (deletes) {
        EXPECT_EQ(pressed, "No") << helpId;  // the button that has the focus
      }
    }
  }
  gradplot::QtUserMessages::ConnectHelp({});
}

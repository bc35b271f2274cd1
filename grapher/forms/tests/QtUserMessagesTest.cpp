#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "forms/QtUserMessages.h"
#include "MessageBox.h"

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

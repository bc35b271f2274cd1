#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "dialogs/DisplayText.h"
#include "dialogs/MessageBox.h"
#include "testing/QtTestApp.h"

TEST(MessageBox, HelpOpensTopicsWithoutClosingTheBox) {
  platformtest::qtApp();
  int helpCalls = 0;
  platform::MessageBox box(nullptr, "Tool", platform::displayText("First line\r\nsecond line"),
                           platform::MessageIcon::Warning, platform::MessageBox::Buttons::YesNo,
                           [&helpCalls] { ++helpCalls; });
  EXPECT_EQ(box.text(), "First line\nsecond line");
  ASSERT_NE(box.helpButton(), nullptr);
  QTimer::singleShot(0, &box, [&box] {
    box.helpButton()->click();
    box.helpButton()->click();
    EXPECT_TRUE(box.isVisible());
    box.reject();
  });
  EXPECT_FALSE(box.ask());
  EXPECT_EQ(helpCalls, 2);
}

TEST(MessageBox, YesAndNoAnswerTheQuestion) {
  platformtest::qtApp();
  for (const bool yes : {true, false}) {
    platform::MessageBox box(nullptr, "Tool", "Overwrite?", platform::MessageIcon::Question,
                             platform::MessageBox::Buttons::YesNo);
    EXPECT_EQ(box.helpButton(), nullptr);
    QTimer::singleShot(0, &box, [&box, yes] {
      for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text().remove('&') == (yes ? "Yes" : "No")) button->click();
    });
    EXPECT_EQ(box.ask(), yes);
  }
}

// Return presses the first button, unless the question makes another the default: No, for a
// question whose Yes writes where the user did not choose.
TEST(MessageBox, ReturnGivesTheDefaultAnswer) {
  platformtest::qtApp();
  using Answer = platform::MessageBox::Answer;
  for (const bool noByDefault : {false, true}) {
    platform::MessageBox box(nullptr, "Tool", "Write these files all the same?", platform::MessageIcon::Warning,
                             platform::MessageBox::Buttons::YesNo);
    if (noByDefault) box.setDefaultAnswer(Answer::No);
    QTimer::singleShot(0, &box, [&box, noByDefault] {
      // The button with the focus is the one Return presses under a window manager.
      const auto* button = qobject_cast<QPushButton*>(box.focusWidget());
      if (noByDefault) {
        EXPECT_TRUE(button && button->text().remove('&') == "No");
      }
      QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(focused, &press);
    });
    EXPECT_EQ(box.answer(), noByDefault ? Answer::No : Answer::Yes) << noByDefault;
  }
}

TEST(MessageBox, EachButtonOfAThreeWayQuestionGivesItsAnswer) {
  platformtest::qtApp();
  using Answer = platform::MessageBox::Answer;
  const std::pair<const char*, Answer> cases[] = {{"Yes", Answer::Yes}, {"No", Answer::No}, {"Cancel", Answer::Cancel}};
  for (const auto& [text, expected] : cases) {
    platform::MessageBox box(nullptr, "Tool", "Save first?", platform::MessageIcon::Question,
                             platform::MessageBox::Buttons::YesNoCancel);
    QTimer::singleShot(0, &box, [&box, text = text] {
      for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text().remove('&') == text) button->click();
    });
    EXPECT_EQ(box.answer(), expected) << text;
  }
  platform::MessageBox closed(nullptr, "Tool", "Done", platform::MessageIcon::Information,
                              platform::MessageBox::Buttons::Ok);
  QTimer::singleShot(0, &closed, [&closed] { closed.reject(); });
  EXPECT_EQ(closed.answer(), Answer::Ok);
}

// A long path wraps inside the screen; the box keeps its text and its buttons in view.
TEST(MessageBox, ALongPathWrapsWithinTheScreen) {
  platformtest::qtApp();
  QString path = "/data";
  while (path.size() < 250) path += "/survey-of-the-valley-plots";
  const QString text = "[1463]\nCannot create project file\n\"" + path + "\":\nNo space left on device";
  platform::MessageBox box(nullptr, "Tool", text, platform::MessageIcon::Warning, platform::MessageBox::Buttons::Ok);
  box.show();
  EXPECT_EQ(box.text(), text);
  const QRect screen = box.screen()->availableGeometry();
  EXPECT_LE(box.width(), screen.width());
  EXPECT_LE(box.height(), screen.height());
  for (QPushButton* button : box.findChildren<QPushButton*>())
    EXPECT_TRUE(box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())));
  box.close();
}

// A long name without separators wraps between whole letters only: an accent stays on its
// letter, a Thai AM with its consonant and an emoji's two units together.
TEST(MessageBox, ALongNameWrapsBetweenWholeLetters) {
  platformtest::qtApp();
  QString name = QStringLiteral("\"");
  for (int k = 0; k < 60; ++k) name += QString::fromUtf8("e\u0301\u0e25\u0e33\U0001F33F");
  const QString text = "Cannot read " + name + "\"";
  platform::MessageBox box(nullptr, "Tool", text, platform::MessageIcon::Warning, platform::MessageBox::Buttons::Ok);
  EXPECT_EQ(box.text(), text);
  const std::vector<qsizetype> starts = platform::wholeLetterUnits(text);
  const QChar kBreak(0x200B);
  bool wrapped = false;
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    if (QString(label->text()).remove(kBreak) != text) continue;
    wrapped = label->wordWrap();
    qsizetype at = 0;  // in the text, without the breaks
    for (const QChar c : label->text()) {
      if (c != kBreak) {
        ++at;
        continue;
      }
      EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), at)) << "a break inside a letter at " << at;
    }
  }
  EXPECT_TRUE(wrapped);
}

// A box shows labels written in UTF-8 as their letters, and an older file's Latin-1 bytes,
// which are not valid UTF-8, as Latin-1, run by run: each name beside the other as written.
TEST(DisplayText, Utf8ShowsItsLettersAndOtherBytesShowAsLatin1) {
  const struct {
    std::string bytes;
    QString shown;
  } cases[] = {
      {"Pampeli\xc5\xa1ka to Pampeli\r\n", QString::fromUtf8("Pampeli\xc5\xa1ka to Pampeli\n")},
      {"\xe8\x8d\x89\xe5\x9c\xb0", QString::fromUtf8("\xe8\x8d\x89\xe5\x9c\xb0")},
      {"H\xf6he", QString::fromUtf8("H\xc3\xb6he")},
      {"\xc5\xa1 and H\xf6he", QString::fromUtf8("\xc5\xa1 and H\xc3\xb6he")},
      {"(H\xf6he+\xc4\x8c\x61s)", QString::fromUtf8("(H\xc3\xb6he+\xc4\x8c\x61s)")},
      {"\xc5\xbb\r\nH\xf6he\r\n\xf0\x9f\x8c\xbf", QString::fromUtf8("\xc5\xbb\nH\xc3\xb6he\n\xf0\x9f\x8c\xbf")},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::displayText(c.bytes), c.shown) << c.bytes;
}

// What the user types is kept letter by letter, beyond Latin-1 too, and shows again as typed;
// an older file's Latin-1 text is written back as the same letters.
TEST(DisplayText, TypedTextIsKeptAsUtf8) {
  for (const char* typed : {"\xc5\xbb" "aba", "Pta\xc4\x8dinec", "\xce\xa3\xce\xbf", "\xe8\x8d\x89 \xf0\x9f\x8c\xbf", "Cre\xcc\x81pide"}) {
    const QString text = QString::fromUtf8(typed);
    EXPECT_EQ(platform::bytesOf(text), typed);
    EXPECT_EQ(platform::displayText(platform::bytesOf(text)), text);
  }
  EXPECT_EQ(platform::bytesOf(platform::displayText("Fl\xe4\x63he")), "Fl\xc3\xa4\x63he");
  // A line of an older file's name beside a new one's is written back as the letters it shows.
  const std::string mixed = "M\xfcller \xc4\x8c\x61s \xe8\x8d\x89";
  EXPECT_EQ(platform::bytesOf(platform::displayText(mixed)), "M\xc3\xbcller \xc4\x8c\x61s \xe8\x8d\x89");
  EXPECT_EQ(platform::displayText(platform::bytesOf(platform::displayText(mixed))), platform::displayText(mixed));
}

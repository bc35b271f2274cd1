#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "dialogs/WindowThread.h"
#include "dialogs/WorkBesideWindows.h"
#include "dialogs/WorkProgressBox.h"
#include "testing/LongWorkUser.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"

namespace {

// A window of one button and one field, which counts what reaches it.
struct CountingWindow {
  QDialog window;
  QPushButton* button = new QPushButton("Go", &window);
  QLineEdit* field = new QLineEdit(&window);
  int clicks = 0;

  CountingWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(field);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
  }
  // A click, a key and a close request, as the system delivers them.
  void tryInput() {
    platformtest::clickThroughWindow(*button);
    field->setFocus();
    platformtest::keyThroughWindow(*field, Qt::Key_A);
    window.close();
  }
};

// On the window's thread, from the work, and waited for.
void onWindowThread(QObject& context, const std::function<void()>& task) {
  QMetaObject::invokeMethod(&context, task, Qt::BlockingQueuedConnection);
}

}  // namespace

// While the work runs, the windows below take no click, key or close, before and after a box of
// the work; the box takes its click; once the work ends the window takes input again. The same
// holds for a window that was itself modal when the work started (a program whose main window
// is a dialog).
TEST(WorkBesideWindows, InputReachesOnlyTheBoxesTheWorkOpens) {
  platformtest::qtApp();
  for (const bool modalWindow : {false, true}) {
    SCOPED_TRACE(modalWindow);
    CountingWindow below;
    if (modalWindow) below.window.setWindowModality(Qt::ApplicationModal);
    below.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below.window));
    bool boxAnswered = false;
    platform::runBesideWindows([&] {
      onWindowThread(below.window, [&] { below.tryInput(); });
      onWindowThread(below.window, [&] {
        QDialog box(&below.window);
        box.setWindowModality(Qt::ApplicationModal);
        auto* ok = new QPushButton("OK", &box);
        QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        QTimer::singleShot(0, &box, [&box, ok] {
          if (QTest::qWaitForWindowExposed(&box)) platformtest::clickThroughWindow(*ok);
        });
        QTimer::singleShot(10000, &box, [&box] {
          ADD_FAILURE() << "the box took no click";
          box.reject();
        });
        boxAnswered = box.exec() == QDialog::Accepted;
      });
      onWindowThread(below.window, [&] { below.tryInput(); });
    });
    EXPECT_TRUE(boxAnswered);
    EXPECT_EQ(below.clicks, 0);
    EXPECT_EQ(below.field->text(), "");
    EXPECT_TRUE(below.window.isVisible());

    platformtest::clickThroughWindow(*below.button);
    EXPECT_EQ(below.clicks, 1);
  }
}

namespace {

// Work that reports its stage every few milliseconds for `duration`.
void reportFor(platform::WorkProgress& progress, std::chrono::milliseconds duration, const std::string& stage = "Working") {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    progress.report(stage, 0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

// A command of several pieces of work with window work between them: the windows take no input
// from its start to its end, between the pieces too; the box shows only after a moment and
// names the stage; Cancel in it stops the running piece at its next report, and no later piece
// runs; nothing of the session is left.
TEST(WorkBesideWindows, ASessionKeepsTheWindowsUntilItEndsAndCancelStopsIt) {
  platformtest::qtApp();
  CountingWindow below;
  below.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&below.window));
  QElapsedTimer clock;
  clock.start();
  qint64 boxSeenAt = -1;
  QString stageSeen;
  int pieces = 0;
  bool secondRan = false;
  bool firstEnded = false;
  {
    platform::WorkSession session(&below.window, "Test");
    EXPECT_EQ(platform::WorkSession::current(), &session);
    // A short piece (one report, far within the moment before a box shows, also on a busy
    // machine): no box; input between pieces, handled by the window's thread, is dropped.
    EXPECT_TRUE(session.run([&](platform::WorkProgress& progress) { progress.report("Short", 1.0); }));
    EXPECT_EQ(platformtest::shownProgressBox(below.window), nullptr);
    below.tryInput();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (platform::WorkProgressBox* box = platformtest::shownProgressBox(below.window); box && boxSeenAt < 0) {
        boxSeenAt = clock.elapsed();
        stageSeen = box->stage();
        platformtest::clickThroughWindow(*box->findChild<QPushButton*>());
      }
      below.tryInput();
    });
    user.start(20);
    const bool first = platform::runWithProgress(&below.window, "Other", [&](platform::WorkProgress& progress) {
      ++pieces;
      reportFor(progress, std::chrono::seconds(20), "Long stage");
      firstEnded = true;
    });
    user.stop();
    EXPECT_FALSE(first);
    EXPECT_TRUE(session.cancelled());
    EXPECT_FALSE(session.run([&](platform::WorkProgress&) { secondRan = true; }));
  }
  EXPECT_EQ(platform::WorkSession::current(), nullptr);
  EXPECT_EQ(pieces, 1);
  EXPECT_FALSE(firstEnded);
  EXPECT_FALSE(secondRan);
  EXPECT_GE(boxSeenAt, 300);  // a moment after the first piece started (the timer may fire a little early)
  EXPECT_LT(boxSeenAt, 10000);
  EXPECT_EQ(stageSeen, "Long stage");
  EXPECT_EQ(below.clicks, 0);
  EXPECT_EQ(below.field->text(), "");
  EXPECT_TRUE(below.window.findChildren<platform::WorkProgressBox*>().empty());
  platformtest::clickThroughWindow(*below.button);
  EXPECT_EQ(below.clicks, 1);
}

// A question of the work is asked on the window's thread with no progress box over the windows
// while it is open; the box comes back once it is answered. An exception of the work or of the
// question reaches the caller on its own thread.
TEST(WorkBesideWindows, NoProgressBoxCoversAQuestionAndFailuresReachTheCaller) {
  platformtest::qtApp();
  CountingWindow below;
  below.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&below.window));
  bool boxWhileAsked = true;
  bool askedOnWindowThread = false;
  bool boxAfterAnswer = false;
  QThread* windowThread = QThread::currentThread();
  const bool ran = platform::runWithProgress(&below.window, "Test", [&](platform::WorkProgress& progress) {
    reportFor(progress, std::chrono::milliseconds(700));
    platform::onWindowThread([&] {
      askedOnWindowThread = QThread::currentThread() == windowThread;
      QMessageBox box(QMessageBox::Question, "Test", "Go on?", QMessageBox::Yes | QMessageBox::No, &below.window);
      QTimer::singleShot(600, &box, [&] {
        boxWhileAsked = platformtest::shownProgressBox(below.window) != nullptr;
        QTest::keyClick(&box, Qt::Key_Y, Qt::AltModifier);
      });
      box.exec();
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!boxAfterAnswer && std::chrono::steady_clock::now() < end) {
      progress.report("After the question", 0.5);
      platform::onWindowThread([&] { boxAfterAnswer = platformtest::shownProgressBox(below.window) != nullptr; });
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(askedOnWindowThread);
  EXPECT_FALSE(boxWhileAsked);
  EXPECT_TRUE(boxAfterAnswer);

  EXPECT_THROW(platform::runWithProgress(&below.window, "Test", [](platform::WorkProgress&) {
    throw std::runtime_error("failed");
  }), std::runtime_error);
  EXPECT_THROW(platform::runBesideWindows([] {
    platform::onWindowThread([] { throw std::length_error("too long"); });
  }), std::length_error);
  EXPECT_TRUE(below.window.findChildren<platform::WorkProgressBox*>().empty());
}

// A drop-down list open when the work's box opens is closed by Qt, as every open popup is when a
// modal box shows, also over a window that was itself modal at the start (a program whose main
// window is a dialog): the box shows and is answered. (Dropping that close once left Qt closing
// the list for ever.)
TEST(WorkBesideWindows, APopupOpenWhenABoxOpensCloses) {
  platformtest::qtApp();
  CountingWindow below;
  below.window.setWindowModality(Qt::ApplicationModal);
  below.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&below.window));
  bool answered = false;
  platform::runWithProgress(&below.window, "Test", [&](platform::WorkProgress&) {
    platform::onWindowThread([&] {
      QWidget list(&below.window, Qt::Popup);
      list.resize(100, 80);
      list.show();
      QMessageBox box(QMessageBox::Question, "Test", "Replace it?", QMessageBox::Yes | QMessageBox::No, &below.window);
      QTimer::singleShot(100, &box, [&box] { QTest::keyClick(&box, Qt::Key_Y, Qt::AltModifier); });
      answered = box.exec() == QMessageBox::Yes;
      EXPECT_FALSE(list.isVisible());
    });
  });
  EXPECT_TRUE(answered);
}

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "dialogs/WorkBesideWindows.h"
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

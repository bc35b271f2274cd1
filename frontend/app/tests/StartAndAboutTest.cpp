// The start-up picture closes on a click or when its time is up, and deletes itself; the
// about box shows the note of a special build only when there is one.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <chrono>

#include "app/GradwinAboutBox.h"
#include "app/GradwinSplashWindow.h"

namespace gradwin {
namespace {

TEST(SplashWindowTest, ClosesOnAClickOrWhenItsTimeIsUp) {
  // Waits are generous: a loaded machine may take seconds to deliver a close.
  constexpr int kWaitMs = 10000;
  QPointer<SplashWindow> clicked = new SplashWindow(std::chrono::minutes(1));
  clicked->showNow();
  ASSERT_FALSE(clicked.isNull()) << "closed long before its time";
  EXPECT_TRUE(clicked->isVisible());
  EXPECT_EQ(clicked->size(), splashPicture().size());
  QTest::mouseClick(clicked, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked.isNull(); }, kWaitMs));

  // Its time may run out while it is still being shown, so it may be gone as soon as
  // showNow returns; what must hold is that it goes, and not before its time.
  constexpr std::chrono::milliseconds lifetime(200);
  const auto made = std::chrono::steady_clock::now();
  QPointer<SplashWindow> timed = new SplashWindow(lifetime);
  timed->showNow();
  EXPECT_TRUE(QTest::qWaitFor([&timed] { return timed.isNull(); }, kWaitMs));
  const auto lived = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - made);
  EXPECT_GE(lived.count(), lifetime.count());
}

TEST(AboutBoxTest, ShowsTheSpecialBuildNoteOnlyWhenThereIsOne) {
  const auto texts = [](const AboutBox& box) {
    QStringList all;
    for (const QLabel* label : box.findChildren<QLabel*>()) all << label->text();
    return all;
  };
  const QStringList ordinary = texts(AboutBox(nullptr, QString()));
  EXPECT_EQ(ordinary, (QStringList{"Gradix for Windows Version 1.0", "Ordination of ecological community data"}));
  const QStringList special = texts(AboutBox(nullptr, QStringLiteral("Field trial build for the survey team")));
  EXPECT_EQ(special.size(), 3);
  EXPECT_TRUE(special.contains("Field trial build for the survey team"));
}

}  // namespace
}  // namespace gradwin

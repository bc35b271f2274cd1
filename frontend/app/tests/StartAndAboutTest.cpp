// The start-up picture closes on a click or when its time is up, and deletes itself; the
// about box shows the note of a special build only when there is one.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include "AboutBox.h"
#include "SplashWindow.h"

namespace gradwin {
namespace {

TEST(SplashWindowTest, ClosesOnAClickOrWhenItsTimeIsUp) {
  QPointer<SplashWindow> clicked = new SplashWindow(std::chrono::minutes(1));
  clicked->showNow();
  EXPECT_EQ(clicked->size(), splashPicture().size());
  QTest::mouseClick(clicked, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked.isNull(); }, 1000));

  QPointer<SplashWindow> timed = new SplashWindow(std::chrono::milliseconds(20));
  timed->showNow();
  EXPECT_TRUE(timed->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&timed] { return timed.isNull(); }, 2000));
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

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>

#include "log/LogView.h"
#include "log/tests/RecordingPrompts.h"

namespace gradwin {
namespace {

TEST(LogViewTest, ShowsAppendsAndHandsEditsBackWithoutChangingTheFlag) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{});
  LogView view(log, 14);
  log.start();
  log.appendEngineOutput("report line 1\nreport line 2\n");
  EXPECT_TRUE(view.toPlainText().endsWith("report line 1\nreport line 2\n"));
  // The engine's columns line up: narrow, wide and blank characters take the same room.
  const QFontMetricsF metrics(view.font());
  for (const char* run : {"iiiiii", "WWWWWW", "      ", "-.-.-."})
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QString::fromLatin1(run)), metrics.horizontalAdvance("000000")) << run;

  log.saveLog();  // cancelled: the flag stays
  view.moveCursor(QTextCursor::End);
  view.insertPlainText("typed\n");
  EXPECT_TRUE(log.text().ends_with("report line 2\r\ntyped\r\n"));
  EXPECT_TRUE(log.changed());

  log.clearLog();
  EXPECT_TRUE(view.toPlainText().endsWith("Log file cleared\n"));
}

TEST(LogViewTest, MessagesScrollTheLastLinesToTheTop) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{});
  LogView view(log, 14);
  view.resize(400, 200);
  view.show();
  for (int i = 0; i < 100; ++i) log.logMessage("message\n");
  QApplication::processEvents();
  EXPECT_EQ(view.verticalScrollBar()->value(), view.document()->blockCount() - 2);
}

}  // namespace
}  // namespace gradwin

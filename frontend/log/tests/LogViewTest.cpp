#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <vector>

#include "dialogs/IsolatedRuns.h"
#include "log/LogView.h"
#include "log/tests/RecordingPrompts.h"
#include "testing/TableRowOrder.h"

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

// Each line shows its letters: UTF-8 as written, an older file's Latin-1 line as Latin-1; the
// search finds text after letters of several bytes and typed letters beyond Latin-1 are kept.
TEST(LogViewTest, ShowsEachLineAsWrittenAndSearchesAndKeepsTypedLetters) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{});
  LogView view(log, 14);
  log.start();
  log.appendEngineOutput("\xc5\xbb  \xf0\x9f\x8c\xbf\xe8\x8d\x89  0.512\nH\xf6he  0.250\n");
  EXPECT_TRUE(platform::withoutIsolates(view.toPlainText())
                  .endsWith(QString::fromUtf8("\xc5\xbb  \xf0\x9f\x8c\xbf\xe8\x8d\x89  0.512\nH\xc3\xb6he  0.250\n")));

  view.find();
  auto* search = view.findChild<QDialog*>();
  ASSERT_NE(search, nullptr);
  const QList<QLineEdit*> fields = search->findChildren<QLineEdit*>();
  ASSERT_FALSE(fields.isEmpty());
  fields.front()->setText(QStringLiteral("0.5"));
  view.moveCursor(QTextCursor::Start);
  ASSERT_TRUE(view.findNext());
  EXPECT_EQ(view.textCursor().selectedText(), QStringLiteral("0.5"));
  search->hide();

  view.moveCursor(QTextCursor::End);
  view.insertPlainText(QString::fromUtf8("\xc5\x81\xc4\x85ka\n"));
  EXPECT_TRUE(log.text().ends_with("\xc5\x81\xc4\x85ka\r\n"));
}

// Without Match case a search selects the letters it matched, however long their folding is.
TEST(LogViewTest, ASearchWithoutCaseSelectsTheWholeLettersItMatched) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{});
  LogView view(log, 14);
  log.start();
  log.appendEngineOutput("Stra\xc3\x9f" "e  \xef\xac\x81" "eld  0.5\n");
  view.find();
  auto* search = view.findChild<QDialog*>();
  ASSERT_NE(search, nullptr);
  for (const char* typed : {"STRASSE", "FIELD"}) {
    search->findChildren<QLineEdit*>().front()->setText(QString::fromUtf8(typed));
    view.moveCursor(QTextCursor::Start);
    ASSERT_TRUE(view.findNext()) << typed;
    EXPECT_EQ(platform::withoutIsolates(view.textCursor().selectedText()),
              QString::fromUtf8(std::string(typed) == "FIELD" ? "\xef\xac\x81" "eld" : "Stra\xc3\x9f" "e"));
  }
  search->hide();
}

// A ranked table of names written right to left beside others: each row's cells and signs stay
// left to right as shown, the search finds a name as typed and the text handed back is the log's.
TEST(LogViewTest, RowsOfRightToLeftNamesKeepTheirCellsAndSignsInOrder) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{});
  LogView view(log, 14);
  view.resize(600, 300);
  view.show();
  log.start();
  const std::vector<std::vector<const char*>> rows = {{"Poa", "-0.60", "0.385", "12"},
                                                      {"\xd9\x86\xd8\xae\xd9\x8a\xd9\x84", "-0.60", "-385", "7"},
                                                      {"\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f", "0.12", "-1.5", "3"},
                                                      {"Care x", "-2", "0.5", "1"}};
  std::string table;
  for (const auto& row : rows) {
    table += "  ";
    for (const char* cell : row) table += std::string(cell) + "     ";
    table += "\n";
  }
  log.appendEngineOutput(table);
  const std::string before = log.text();
  QApplication::processEvents();
  for (const auto& row : rows) {
    const QString first = QString::fromUtf8(row.front());
    QTextBlock block = view.document()->begin();
    while (block.isValid() && !block.text().contains(first)) block = block.next();
    ASSERT_TRUE(block.isValid()) << row.front();
    ASSERT_GT(block.layout()->lineCount(), 0);
    std::vector<QString> cells;
    for (const char* cell : row) cells.push_back(QString::fromUtf8(cell));
    EXPECT_EQ(platformtest::rowOrderFault(block.layout()->lineAt(0), block.text(), cells), "");
  }

  view.find();
  auto* search = view.findChild<QDialog*>();
  ASSERT_NE(search, nullptr);
  search->findChildren<QLineEdit*>().front()->setText(QString::fromUtf8("\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f  "));
  view.moveCursor(QTextCursor::Start);
  ASSERT_TRUE(view.findNext());
  EXPECT_EQ(platform::withoutIsolates(view.textCursor().selectedText()), QString::fromUtf8("\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f  "));
  search->hide();
  view.moveCursor(QTextCursor::End);
  view.insertPlainText(QStringLiteral("typed\n"));
  EXPECT_EQ(log.text(), before + "typed\r\n");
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

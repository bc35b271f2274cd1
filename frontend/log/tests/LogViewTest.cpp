#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <unicode/ubidi.h>
#include <unicode/utypes.h>

#include "dialogs/IsolatedRuns.h"
#include "log/LogView.h"
#include "log/tests/RecordingPrompts.h"
#include "testing/TableRowOrder.h"

namespace gradwin {
namespace {

// The places of a line's UTF-16 units in the order ICU's bidirectional algorithm shows them, the
// line running left to right.
std::vector<int> visualOrder(const QString& line) {
  UErrorCode error = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_open();
  ubidi_setPara(bidi, reinterpret_cast<const UChar*>(line.utf16()), static_cast<int32_t>(line.size()), UBIDI_LTR, nullptr, &error);
  std::vector<int> order(static_cast<std::size_t>(line.size()));
  ubidi_getVisualMap(bidi, order.data(), &error);
  ubidi_close(bidi);
  EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
  return order;
}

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

// A ranked table of names in every script, a name written right to left among them and one
// whose first word is a script letter: each row's number and columns stand at the cells of a
// Latin name's row, every blank and digit in the log's face, and a right-to-left name in the
// order Unicode's bidirectional rules give within its line, its letters joined. Names of every
// kind of letter (an override pasted with a name, an Arabic number sign with its digits, letters
// no face holds) keep the rest of their rows in their cells and order alike.
TEST(LogViewTest, RowsOfNamesInEveryScriptKeepTheirColumnsInTheLogsFace) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{});
  LogView view(log, 14);
  view.resize(600, 1400);  // every row laid out
  view.show();
  log.start();
  std::vector<platformtest::RankedRow> rows;
  std::mt19937 random(1443);
  for (const std::string name : {"Poa", "\u0915\u094dab", "\u0e44\u0e1cab", "\u0ba4\u0baeab", "\u05d0\u05dc\u05d5\u05df",
                                 "\u0645\u06cc\u200ca"})
    rows.push_back(platformtest::rankedRow(rows.size() + 1, name));
  while (rows.size() < 60) rows.push_back(platformtest::rankedRow(rows.size() + 1, platformtest::scriptName(random)));
  const std::size_t everyKind = rows.size();
  for (const std::string name : {"a\u202eabc", "\u0600\u0661\u0662"}) rows.push_back(platformtest::rankedRow(rows.size() + 1, name));
  while (rows.size() < 90) rows.push_back(platformtest::rankedRow(rows.size() + 1, platformtest::nameOfEveryKind(random)));
  std::string table;
  for (const auto& row : rows) table += row.text + "\n";
  log.appendEngineOutput(table);
  QApplication::processEvents();
  const qreal cell = QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char('0'));
  const QString family = QRawFont::fromFont(view.font()).familyName();
  QTextBlock block = view.document()->begin();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const platformtest::RankedRow& row = rows[r];
    const QString written = platform::withoutLineBreaks(platform::withoutIsolates(QString::fromStdString(row.text)));
    while (block.isValid() && platform::withoutIsolates(block.text()) != written) block = block.next();
    ASSERT_TRUE(block.isValid()) << row.text;
    ASSERT_GT(block.layout()->lineCount(), 0);
    EXPECT_EQ(platformtest::rankedRowFault(*block.layout(), block.text(), row, cell, family), "") << row.text;
    const QString shown = block.text();
    std::vector<QString> cells{QString::fromStdString(row.number)};
    for (const auto& [number, column] : row.cells) cells.push_back(QString::fromStdString(number));
    EXPECT_EQ(platformtest::rowOrderFault(block.layout()->lineAt(0), shown, cells), "") << row.text;
    if (r >= everyKind) continue;
    // The letters of a row with a right-to-left name stand in the order ICU's bidirectional
    // algorithm gives the shown line, left to right, its marks of direction and joiners kept.
    std::vector<std::pair<int, double>> letters;  // a letter by its place in the text, where it is drawn
    for (const int at : visualOrder(shown)) {
      const QChar letter = shown[at];
      const QList<QGlyphRun> runs = block.layout()->glyphRuns(at, 1);
      if (letter.isLetter() && !letter.isMark() && !runs.isEmpty() && !runs.front().positions().isEmpty())
        letters.push_back({at, runs.front().positions().front().x()});
    }
    if (std::none_of(letters.begin(), letters.end(), [&](const auto& l) { return shown[l.first].direction() == QChar::DirAL || shown[l.first].direction() == QChar::DirR; }))
      continue;
    for (std::size_t k = 1; k < letters.size(); ++k)
      EXPECT_LT(letters[k - 1].second, letters[k].second) << "letter " << letters[k].first << " of " << row.text;
    if (row.text.find("\u0645\u06cc\u200ca") == std::string::npos) continue;
    // "می‌a": its two Arabic letters drawn joined.
    const qsizetype meem = shown.indexOf(QChar(0x0645));
    for (const QGlyphRun& run : block.layout()->glyphRuns(static_cast<int>(meem), 2)) {
      if (run.glyphIndexes().isEmpty() || !run.rawFont().supportsCharacter(QChar(0x0645))) continue;
      const QList<quint32> alone = run.rawFont().glyphIndexesForString(QStringLiteral("\u0645\u06cc"));
      for (const quint32 glyph : run.glyphIndexes()) EXPECT_FALSE(alone.contains(glyph)) << "a letter in its form alone";
    }
  }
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

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>

#include "forms/ProjectForms.h"

using namespace gradplot;

namespace {

struct LogViewTest : testing::Test {
  LogViewTest() {
    log.AddMessage("Saved\r\n", grapher::kLogGraph, false);
    log.AddMessage("Bad line\r\n", grapher::kLogSkipped, false);
    view.Show(log);
  }
  void Select(int from, int to) {
    QTextCursor cursor(view.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
  }
  grapher::LogDoc log{[] { return std::tm{}; }};
  LogView view;
};

TEST_F(LogViewTest, CutCopiesTheSelectionAndTakesItOutOfTheLog) {
  EXPECT_FALSE(view.CutAction()->isEnabled());
  Select(3, 8);  // "ed", the line end and "Ba"
  EXPECT_TRUE(view.CutAction()->isEnabled());
  view.CutAction()->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ed\nBa"));
  EXPECT_EQ(log.GetText(), "Sav" "d line\r\n");
  EXPECT_EQ(view.toPlainText(), QStringLiteral("Savd line\n"));
}

TEST_F(LogViewTest, PasteInsertsFormattedTextAsPlainTextOverTheSelection) {
  auto* data = new QMimeData;
  data->setHtml(QStringLiteral("<b>bold</b>"));
  data->setText(QStringLiteral("bold"));
  QGuiApplication::clipboard()->setMimeData(data);
  ASSERT_TRUE(view.PasteAction()->isEnabled());
  Select(0, 5);
  view.Paste();
  EXPECT_EQ(log.GetEntries().front(), (grapher::LogEntry{"bold", 0}));
  EXPECT_EQ(log.GetText(), "bold\r\nBad line\r\n");
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(view.PasteAction()->isEnabled());
}

TEST_F(LogViewTest, DeleteAndSelectAllEmptyTheLog) {
  view.SelectAllAction()->trigger();
  view.DeleteAction()->trigger();
  EXPECT_TRUE(log.GetEntries().empty());
  EXPECT_TRUE(log.IsModified());
}

}  // namespace

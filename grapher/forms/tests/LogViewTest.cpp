#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextLayout>

#include "forms/ProjectForms.h"
#include "testing/TableRowOrder.h"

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

// A skipped item named in a right-to-left script: its line keeps the name left of its numbers and
// each minus before its digits, shows every letter, and what is copied is the log's text as
// written.
TEST_F(LogViewTest, ALineOfARightToLeftNameKeepsItsOrderAndCopiesAsWritten) {
  const std::string name = "\xd9\x86\xd8\xae\xd9\x8a\xd9\x84";
  log.AddMessage(name + " -0.60 -385 skipped\r\n", grapher::kLogSkipped, false);
  view.resize(600, 300);
  view.show();
  QApplication::processEvents();
  static_cast<void>(view.document()->documentLayout()->documentSize());  // lays the whole text out
  QTextBlock block = view.document()->lastBlock();
  while (block.isValid() && !block.text().contains(QStringLiteral("skipped"))) block = block.previous();
  ASSERT_TRUE(block.isValid());
  ASSERT_GT(block.layout()->lineCount(), 0);
  EXPECT_EQ(platformtest::rowOrderFault(block.layout()->lineAt(0), block.text(),
                                        {QString::fromUtf8(name), QStringLiteral("-0.60"), QStringLiteral("-385"), QStringLiteral("skipped")}),
            "");
  // Its italic serif face lacks Arabic letters: they are shown in a font that holds them. The
  // line is laid out in the formats of its pieces, as the view draws it.
  QTextLayout shown(block.text(), view.document()->defaultFont());
  QList<QTextLayout::FormatRange> pieces;
  for (auto piece = block.begin(); !piece.atEnd(); ++piece)
    pieces.push_back({piece.fragment().position() - block.position(), piece.fragment().length(), piece.fragment().charFormat()});
  shown.setFormats(pieces);
  shown.beginLayout();
  shown.createLine();
  shown.endLayout();
  ASSERT_FALSE(shown.glyphRuns().isEmpty());
  for (const QGlyphRun& run : shown.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << "a letter shown as nothing";
  Select(block.position(), block.position() + static_cast<int>(block.text().size()));
  view.Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), name + " -0.60 -385 skipped");
}

}  // namespace

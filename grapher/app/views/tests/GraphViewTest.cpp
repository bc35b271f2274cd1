#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <filesystem>

#include <QAction>
#include <QContextMenuEvent>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "app/views/GraphPrinting.h"
#include "app/views/GraphView.h"
#include "app/views/PropertiesSheetLink.h"
#include "testing/FileSizeLimit.h"
#include "app/views/tests/EditorFixture.h"
#include "graph/drawing/DrawingToolCache.h"
#include "print/PrinterOutput.h"
#include "project/CommandIds.h"
#include "project/tests/RecordingMessages.h"
#include "testing/TempFolder.h"
#include "testing/QtTestApp.h"
#include "testing/SystemText.h"

namespace gradplot {
namespace {

// The Properties sheet as the views see it, remembering what it was given.
class FakeSheet : public SelectionSheet {
 public:
  void SetSelection(const graph::CompAttributes* attributes, graph::AttrChangeOwner* o) override {
    shown = attributes != nullptr;
    owner = o;
    ++calls;
  }
  void OnViewClosing(graph::AttrChangeOwner* o) override {
    if (owner == o) owner = nullptr, shown = false;
  }
  graph::AttrChangeOwner* Owner() const override { return owner; }
  graph::AttrChangeOwner* owner = nullptr;
  bool shown = false;
  int calls = 0;
};

// The program's commands as the popup menus find them: a few of them, by id.
class FakeCommands : public ViewCommandSource {
 public:
  FakeCommands() {
    for (const auto& [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {grapher::cmd::kUnlockAll, "&Unlock all\tCtrl+U"}, {grapher::cmd::kZoom, "&Zoom ..."},
             {grapher::cmd::kRecreateGraph, "Re&create graph"}, {grapher::cmd::kDescribeContents, "&Describe contents ..."},
             {grapher::cmd::kOpenGraphProject, "Open graph &project"}})
      actions[id] = new QAction(text, &owner);
  }
  QAction* Command(int id) override { return actions.count(id) ? actions[id] : nullptr; }
  bool SummaryOffered(GraphItem::Kind) const override { return true; }
  void ShowSummary(const GraphItem&, bool) override {}

  QObject owner;
  std::map<int, QAction*> actions;
};

// The texts of the popup menu that a right-click at the point opens; the menu is closed again.
QStringList PopupTexts(QWidget& viewport, QPoint at) {
  QStringList texts;
  QTimer::singleShot(50, [&texts] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions()) texts << action->text();
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport.mapToGlobal(at));
  QApplication::sendEvent(&viewport, &event);
  return texts;
}

class GraphViewTest : public testing::EditorTest {
 protected:
  void SetUp() override {
    platformtest::qtApp();
    EditorTest::SetUp();
    doc.page = {2100, 2970, 2000, 2870, 50, 50};
  }
  FakeSheet sheet;
};

TEST_F(GraphViewTest, ThePopupOverAnEmptySpotOffersTheGraphCommandsInOrder) {
  GraphView view(doc, &sheet);
  FakeCommands commands;
  view.SetCommandSource(&commands);
  view.resize(400, 300);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The graph's project is not open: opening it is offered last.
  EXPECT_EQ(PopupTexts(*view.viewport(), QPoint(2, 2)),
            (QStringList{"&Unlock all\tCtrl+U", "&Zoom ...", "Re&create graph", "&Describe contents ...",
                         "Open graph &project"}));
}

TEST_F(GraphViewTest, OpensAtTheWholePageAndKeepsItWhenResized) {
  GraphView view(doc, &sheet);
  view.resize(400, 300);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_EQ(view.Zoom().Mode(), kZoomWholePage);
  EXPECT_FLOAT_EQ(view.Zoom().Factor(), view.CalcFitZooms().wholePagePercent * 0.01f);
  view.resize(600, 700);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(view.Zoom().Factor(), view.CalcFitZooms().wholePagePercent * 0.01f);
  EXPECT_LE(view.ZoomedPageSize().height(), view.viewport()->height());
  view.ChooseZoom(1.25f);
  view.resize(500, 500);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(view.Zoom().Factor(), 1.25f);
  EXPECT_STREQ(view.ToolStatus(), "SELECT");
}

TEST_F(GraphViewTest, EditingInOneViewLeavesNoStaleSelectionInAnother) {
  GraphView first(doc, &sheet), second(doc, &sheet);
  for (GraphView* v : {&first, &second}) {
    v->resize(500, 600);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  }
  first.grab();  // objects learn their places on screen
  QTest::mouseClick(first.viewport(), Qt::LeftButton, {}, QPoint(Centre(*label).x, Centre(*label).y));
  ASSERT_EQ(first.Editor().Selection().Count(), 1);
  EXPECT_TRUE(sheet.shown);
  EXPECT_EQ(sheet.owner, &first.Editor());
  QTest::keyClick(&first, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(doc.Executor().UndoCount(), 1u);
  second.Editor().Selection().SelectOnly(label);
  QTest::keyClick(&first, Qt::Key_Delete);
  EXPECT_TRUE(first.Editor().Selection().Empty());
  EXPECT_TRUE(second.Editor().Selection().Empty());
  EXPECT_FALSE(sheet.shown);
  ASSERT_TRUE(UndoInViews(doc));
  second.Activate();
  EXPECT_EQ(sheet.owner, &second.Editor());
  second.grab();
}

TEST_F(GraphViewTest, ThePropertiesSheetShowsTheSelectionAndForgetsAClosingView) {
  RecordingMessages messages;
  PropertiesSheet properties(messages, false);
  PropertiesSheetLink link(properties);
  {
    GraphView view(doc, &link);
    view.resize(500, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.grab();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(Centre(*label).x, Centre(*label).y));
    EXPECT_EQ(properties.Model().Owner(), &view.Editor());
  }
  EXPECT_EQ(properties.Model().Owner(), nullptr);
}

// The graph printed to a PDF file of 1200 dots to the inch, read back whole; empty on failure.
QByteArray PrintedPdf(graph::GraphDoc& doc) {
  const QDir folder = testfolder::makeQDir();
  const QString path = folder.filePath("graph_view_print.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  if (!folder.exists() || printer.resolution() != 1200 || !PrintGraph(doc, printer)) return {};
  QFile pdf(path);
  return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

TEST_F(GraphViewTest, PrintsOnePageToPdf) {
  const QByteArray bytes = PrintedPdf(doc);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

// A print on a device that fills up after 600 bytes (a file size limit, with the signal it
// raises ignored as a full disk raises none).
platform::Outcome PrintOnAFullDevice(graph::GraphDoc& doc, QPrinter& printer) {
  const platformtest::FileSizeLimit small(600);
  return PrintGraph(doc, printer);
}

// A print that fails says why, naming the file; a PDF cut short is not left behind.
TEST_F(GraphViewTest, AFailedPrintToPdfNamesTheFileAndTheReason) {
  const QDir folder = testfolder::makeQDir();
  ASSERT_TRUE(folder.exists());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString nowhere = folder.filePath("missing/graph.pdf");
  printer.setOutputFileName(nowhere);
  const platform::Outcome unopened = PrintGraph(doc, printer);
  ASSERT_FALSE(unopened);
  EXPECT_EQ(platform::printFailureText(printer, unopened),
            "Cannot print to " + nowhere.toStdString() + ": cannot create a temporary file beside it: " + testfolder::systemText(ENOENT));

  const QString cut = folder.filePath("cut.pdf");
  printer.setOutputFileName(cut);
  const platform::Outcome cutShort = PrintOnAFullDevice(doc, printer);
  ASSERT_FALSE(cutShort);
  EXPECT_EQ(platform::printFailureText(printer, cutShort), "Cannot print to " + cut.toStdString() + ": the file was not written whole");
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

QByteArray ContentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A print over an earlier PDF that fails leaves it whole, and the file a link to it names; one
// that works replaces the file, which keeps its permissions, and the link stays.
TEST_F(GraphViewTest, APrintOverAnEarlierPdfReplacesItOnlyWhenWhole) {
  const QDir folder = testfolder::makeQDir();
  ASSERT_TRUE(folder.exists());
  const QString paper = folder.filePath("paper2.pdf"), thesis = folder.filePath("thesis.pdf"), link = folder.filePath("lnk.pdf");
  const QByteArray earlier = "%PDF-1.4 earlier\n" + QByteArray(6000, 'x') + "\n%%EOF\n";
  for (const QString& path : {paper, thesis}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
  }
  namespace fs = std::filesystem;
  constexpr fs::perms kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(thesis.toStdString(), kMode);
  ASSERT_TRUE(QFile::link("thesis.pdf", link));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  for (const QString& chosen : {paper, link}) {
    SCOPED_TRACE(chosen.toStdString());
    printer.setOutputFileName(chosen);
    EXPECT_FALSE(PrintOnAFullDevice(doc, printer));
    EXPECT_EQ(printer.outputFileName(), chosen);
  }
  EXPECT_EQ(ContentsOf(paper), earlier);
  EXPECT_EQ(ContentsOf(thesis), earlier);
  EXPECT_EQ(QFile::symLinkTarget(link), thesis);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"lnk.pdf", "paper2.pdf", "thesis.pdf"}));

  ASSERT_TRUE(PrintGraph(doc, printer));
  EXPECT_EQ(QFile::symLinkTarget(link), thesis);
  EXPECT_TRUE(ContentsOf(thesis).startsWith("%PDF"));
  EXPECT_NE(ContentsOf(thesis), earlier);
  EXPECT_EQ(fs::status(thesis.toStdString()).permissions(), kMode);
}

// The graph printed on its own page to a PDF file and read back at 288 dots to the inch (three
// dots to a screen pixel) by the PDF reader the install script brings (pdftoppm); null when
// either fails.
QImage PrintedPageAt288Dpi(graph::GraphDoc& doc) {
  const QDir folder = testfolder::makeQDir();
  const QString pdf = folder.filePath("hatch.pdf");
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(doc, printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  if (!folder.exists() || !PrintGraph(doc, printer)) return {};
  QProcess reader;
  reader.start("pdftoppm", {"-r", "288", "-png", "-singlefile", pdf, folder.filePath("page")});
  if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return {};
  return QImage(folder.filePath("page.png"));
}

bool IsHatchInk(const QColor& c) { return c.blue() - c.red() > 80; }

// How many screen pixels inside the hatched area of the printed page differ from the pattern
// laid from the page's corner (or, should the page have moved, from the best corner), sampled
// in the middle of each pixel's three dots; -1 when too little is hatched to tell.
int PixelsUnlikeThePattern(const QImage& page, const draw::PatternBits& bits) {
  QRect hatched;
  for (int y = 1; y < page.height(); y += 3)
    for (int x = 1; x < page.width(); x += 3)
      if (IsHatchInk(page.pixelColor(x, y))) hatched |= QRect(x, y, 1, 1);
  if (hatched.width() < 150 || hatched.height() < 150) return -1;
  // Clear of the outline; in screen pixels.
  const QRect inside = hatched.adjusted(hatched.width() / 8, hatched.height() / 8, -hatched.width() / 8, -hatched.height() / 8);
  const QRect pixels(QPoint(inside.left() / 3 + 1, inside.top() / 3 + 1), QPoint(inside.right() / 3 - 1, inside.bottom() / 3 - 1));
  int fewest = pixels.width() * pixels.height();
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 16; ++dx) {
      int unlike = 0;
      for (int y = pixels.top(); y <= pixels.bottom() && unlike < fewest; ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
          const bool ink = ((bits[static_cast<std::size_t>((y + dy) % 16)] >> (15 - (x + dx) % 16)) & 1) == 0;
          unlike += ink != IsHatchInk(page.pixelColor(3 * x + 1, 3 * y + 1));
        }
      fewest = std::min(fewest, unlike);
    }
  return fewest;
}

// Every fill style prints as the screen draws it, at the screen's size on paper (a pixel a 96th
// of an inch): the same spacing, direction and dots or lines, so that styles that differ on the
// screen (close and wide lines, the crosses, the dots and grids) differ on paper.
TEST_F(GraphViewTest, EveryFillStylePrintsAsTheScreensPatternAtPaperScale) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  doc.page = {1000, 1000, 1000, 1000, 0, 0};  // 10 cm square
  symbol->attributes.fillColor = graph::Color::FromRGB(draw::Rgb(0, 0, 200));
  symbol->attributes.symbolSize = 0.15f;
  for (int fillType = 2; fillType < graph::DrawingToolCache::kPatternCount; ++fillType) {
    SCOPED_TRACE(fillType);
    symbol->attributes.fillType = fillType;
    const QImage page = PrintedPageAt288Dpi(doc);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(PixelsUnlikeThePattern(page, graph::DrawingToolCache::Pattern(fillType)), 0);
  }
}

}  // namespace
}  // namespace gradplot

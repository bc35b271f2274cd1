#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/views/GraphPrinting.h"
#include "app/views/GraphView.h"
#include "app/views/PropertiesSheetLink.h"
#include "app/views/tests/EditorFixture.h"
#include "project/CommandIds.h"
#include "project/tests/RecordingMessages.h"
#include "testing/QtTestApp.h"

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
  const QTemporaryDir folder;
  const QString path = folder.filePath("graph_view_print.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  if (!folder.isValid() || printer.resolution() != 1200 || !PrintGraph(doc, printer)) return {};
  QFile pdf(path);
  return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

TEST_F(GraphViewTest, PrintsOnePageToPdf) {
  const QByteArray bytes = PrintedPdf(doc);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

// A print that fails says why, naming the file; a PDF cut short (a full disk, here a size limit)
// is not left behind.
TEST_F(GraphViewTest, AFailedPrintToPdfNamesTheFileAndTheReason) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString nowhere = folder.filePath("missing/graph.pdf");
  printer.setOutputFileName(nowhere);
  const platform::Outcome unopened = PrintGraph(doc, printer);
  ASSERT_FALSE(unopened);
  EXPECT_EQ(PrintFailureText(printer, unopened), "Cannot print to " + nowhere.toStdString() + ": No such file or directory");

  const QString cut = folder.filePath("cut.pdf");
  printer.setOutputFileName(cut);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{600, limit.rlim_max};
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const platform::Outcome cutShort = PrintGraph(doc, printer);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);
  ASSERT_FALSE(cutShort);
  EXPECT_EQ(PrintFailureText(printer, cutShort), "Cannot print to " + cut.toStdString() + ": the file was not written whole");
  EXPECT_FALSE(QFile::exists(cut));
}

// A hatched symbol printed to a PDF of 1200 dots to the inch: its hatch tile is the screen's
// 16-pixel tile at 13 printer dots a screen pixel, so its lines lie as far apart in points as on
// the screen and in the pictures (within 5 %), not a twelfth of that.
TEST_F(GraphViewTest, APrintedHatchKeepsItsSpacingOnPaper) {
  symbol->attributes.fillType = 2;  // horizontal lines, 8 screen pixels apart
  symbol->attributes.fillColor = graph::Color::FromRGB(draw::Rgb(0, 0, 200));
  symbol->attributes.symbolSize = 0.2f;
  const QByteArray bytes = PrintedPdf(doc);
  ASSERT_FALSE(bytes.isEmpty());
  // The pattern's image, 16 x 13 dots square: 12.48 points, as 16 pixels at 96 DPI are 12.
  EXPECT_TRUE(bytes.contains("/Width 208\n/Height 208")) << bytes.left(4000).toStdString();
}

}  // namespace
}  // namespace gradplot

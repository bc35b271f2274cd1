// The census of the main window's own commands and the graph window's: the application's
// commands, the File, View, Graph and Help menus, the tool bars and the graph view's popups.
#include <QImage>
#include <QStatusBar>
#include <QWhatsThis>

#include "CommandCensus.h"
#include "PropertiesSheetLink.h"

namespace {

using namespace gradplottest;

// A file the command writes under the name its save dialog proposes.
CensusEffect writesProposedFile(const char* name) {
  return [name](CensusSession& session, QAction& action) {
    const QString path = session.folder().filePath(QString::fromLatin1(name));
    QFile::remove(path);
    const QStringList seen = triggerAnswering(action, Reply::kOk, session.folder().path());
    EXPECT_FALSE(seen.isEmpty()) << "no save dialog";
    EXPECT_TRUE(QFileInfo(path).size() > 0) << "not written: " << path.toStdString();
  };
}

CensusEffect togglesBar(const char* title) {
  return [title](CensusSession& session, QAction& action) {
    QToolBar* bar = toolBarNamed(session.window(), title);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(action.isChecked());
    action.trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(action.isChecked());
    action.trigger();
    EXPECT_TRUE(bar->isVisible());
  };
}

const std::vector<CensusRow>& applicationRows() {
  static const std::vector<CensusRow> rows = {
      {.id = cmd::kNewProject, .name = "New Project", .menu = "&File", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_N)}, .enabledIn = kAlways, .effect = opensDialog("Import Gradix Project")},
      {.id = cmd::kOpenProject, .name = "Open Project", .menu = "&File", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_O)}, .enabledIn = kAlways, .effect = opensDialog("Open GradPlot Project")},
      {.id = cmd::kOpenGraph, .name = "Open Graph", .menu = "&File", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_G)}, .enabledIn = kAlways, .effect = opensDialog("Open GradPlot Graph")},
      {.id = cmd::kLoadDiagramSettings, .name = "Load diagram settings", .menu = "&File/Diagram Settings",
       .enabledIn = kAlways, .effect = opensDialog("Load Diagram Settings")},
      {.id = cmd::kSaveDiagramSettings, .name = "Save diagram settings", .menu = "&File/Diagram Settings",
       .enabledIn = kAlways, .effect = opensDialog("Save Diagram Settings")},
      {.id = cmd::kCloseAll, .name = "Close all", .menu = "&File", .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         triggerAnswering(action, Reply::kNo);
         EXPECT_TRUE(session.window().projects().empty());
         EXPECT_TRUE(session.window().mdiArea()->subWindowList().isEmpty());
       },
       .effectIn = kProject},
      {.id = cmd::kExit, .name = "Exit", .menu = "&File", .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         triggerAnswering(action, Reply::kNo);
         EXPECT_FALSE(session.window().isVisible());
       }},
      {.id = cmd::kViewMainToolbar, .name = "Main toolbar", .menu = "&View/Bars", .enabledIn = kAlways,
       .effect = togglesBar(kMainBar)},
      {.id = cmd::kViewGraphTools, .name = "Graph tools bar", .menu = "&View/Bars", .enabledIn = kAlways,
       .effect = togglesBar(kToolsBar)},
      {.id = cmd::kViewStatusBar, .name = "Status bar", .menu = "&View/Bars", .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         action.trigger();
         EXPECT_FALSE(session.window().statusBar()->isVisible());
         action.trigger();
         EXPECT_TRUE(session.window().statusBar()->isVisible());
       }},
      {.id = cmd::kDiagramSettings, .name = "Diagram Settings", .menu = "&View", .enabledIn = kAlways,
       .effect = opensDialog("Diagram Settings")},
      {.id = cmd::kVisualAttributes, .name = "Visual Attributes", .menu = "&View", .enabledIn = kAlways,
       .effect = opensDialog("Visual Attributes")},
      {.id = cmd::kWorkspaceSettings, .name = "Workspace Settings", .menu = "&View", .enabledIn = kAlways,
       .effect = opensDialog("Workspace Settings")},
      {.id = cmd::kPropertiesSheet, .name = "Properties Sheet", .menu = "&View", .keys = {QKeySequence(Qt::Key_F5)},
       .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         action.trigger();
         EXPECT_TRUE(session.window().propertiesSheet()->isVisible());
         action.trigger();
         EXPECT_FALSE(session.window().propertiesSheet()->isVisible());
       }},
      {.id = cmd::kHelpTopics, .name = "Help Topics", .menu = "&Help", .enabledIn = kAlways,
       .effect = [](CensusSession&, QAction& action) {
         action.trigger();
         bool shown = false;
         for (QWidget* top : QApplication::topLevelWidgets())
           shown = shown || (top->isVisible() && top->windowTitle().contains("Help"));
         EXPECT_TRUE(shown);
       }},
      {.id = cmd::kContextHelp, .name = "What's This", .menu = "&Help", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, .enabledIn = kAlways,
       .effect = [](CensusSession&, QAction& action) {
         action.trigger();
         EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
         QWhatsThis::leaveWhatsThisMode();
       }},
      {.id = cmd::kAbout, .name = "About", .menu = "&Help", .toolBar = kMainBar, .enabledIn = kAlways,
       .effect = opensDialog("About GradPlot")},
      {.id = cmd::kTipOfDay, .name = "Tip of the Day", .menu = "&Help", .enabledIn = kAlways,
       .effect = opensDialog("Tip of the Day")},
  };
  return rows;
}

const std::vector<CensusRow>& graphRows() {
  static const std::vector<CensusRow> rows = {
      {.id = cmd::kExportPng, .name = "Export PNG", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.png")},
      {.id = cmd::kExportBitmap, .name = "Export bitmap", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.bmp")},
      {.id = cmd::kExportIllustrator, .name = "Export Illustrator", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.ai")},
      {.id = cmd::kDescribeContents, .name = "Describe contents", .menu = "&Graph", .popup = Popup::kOutside,
       .enabledIn = kWithGraph, .effect = opensDialog("")},
  };
  return rows;
}

TEST(GradPlotCommandCensus, ApplicationCommands) { checkCensusRows(applicationRows()); }

TEST(GradPlotCommandCensus, GraphWindowCommands) { checkCensusRows(graphRows()); }

}  // namespace

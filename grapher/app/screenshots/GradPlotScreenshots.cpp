// Renders gradplot's splash, main window with a project's summary, log and a graph, the graph's
// tree beside it with the View menu, the print preview, the dialogs of the project's data
// commands as the "Project" menu opens them, the project's details window, the workspace, zoom
// and file-open dialogs, the progress box of a long save, the tip box, the about box, a message box
// with Help, the refusal to save a graph onto a read-only file and a help topic into the folder
// given first; the second argument is the CON file of a finished analysis (scripts/screenshots.sh).
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <fstream>

#include "dialogs/AboutBox.h"
#include "dialogs/WorkProgressBox.h"
#include "app/MainWindow.h"
#include "app/PreviewFileDialog.h"
#include "app/QtShell.h"
#include "app/SplashWindow.h"
#include "app/TipDialog.h"
#include "app/trees/GraphTreeView.h"
#include "app/WorkspaceDialog.h"
#include "app/ZoomDialog.h"
#include "forms/QtUserMessages.h"
#include "forms/SummaryForms.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "help/HelpWindow.h"
#include "settings/IniSettingsStore.h"
#include "plots/testing/StubPlotHost.h"
#include "project/CommandIds.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"
#include "testing/Screenshots.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("GradPlot"));
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  QTemporaryDir work;

  auto* splash = new gradplot::SplashWindow(3600 * 1000, {});
  platformtest::saveWindow(*splash, folder, "gradplot_splash", false);
  splash->close();

  gradplot::AppOptions options;
  graph::DiagramSettings settings;
  platform::HelpService help(GRADIX_SOURCE_DIR "/grapher/app/help", QStringLiteral("GradPlot Help"));
  platform::IniSettingsStore tips(work.filePath("gradplot.ini"), QStringLiteral("Tip"));
  QStringList recent;
  // The plots ask no dialogs and their models take the default options.
  const graph::plots::testing::StubPlotHost plots;
  gradplot::MainWindow window(options, settings, help,
                              {tips, QStringLiteral(GRADIX_SOURCE_DIR "/grapher/app/tips.txt"), recent});
  window.usePlotHost(plots.Host());
  gradplot::QtUserMessages::ConnectHelp([&help](int id) { help.showContext(static_cast<unsigned long>(id)); });
  window.resize(1100, 760);
  window.show();

  if (argc > 2) {
    ScriptedProjectShell shell;
    const std::unique_ptr<grapher::ProjectDoc> project = testfiles::ProjectFromCon(argv[2], shell);
    if (!project) return 1;
    project->GetLogDoc()->AddMessage("Project settings changed: labels of species shown\r\n", grapher::kLogNote, false);
    project->GetLogDoc()->AddMessage("Horizontal range of scores is negligible\r\n", grapher::kLogSkipped, false);
    project->Save(project->GetPathName());
    window.openFile(QString::fromLocal8Bit(project->GetPathName().c_str()));
    // A samples diagram of the open project, saved and opened as a graph.
    graph::PlotRequest request;
    request.sourceProject = window.projects().front();
    request.itemMask = 0xC;
    const std::string graphFile = work.filePath("samples.gph").toStdString();
    {
      graph::GraphDoc samples(window.shell());
      std::string error;
      if (!samples.OnNewDocument(request) || !samples.OnSaveDocument(graphFile, error)) return 1;
      // Saved onto a read-only file deep in its folders: the refusal names it whole.
      const std::string readOnly = platformtest::readOnlyFileIn(QDir(work.path()), "samples.gph");
      if (samples.OnSaveDocument(readOnly, error)) return 1;
      platformtest::saveModal(
          [&window, &error] { window.shell().Show(error, grapher::UserMessages::Icon::Exclamation, 0); }, folder,
          "gradplot_read_only_graph");
      samples.OnCloseDocument();
    }
    window.openFile(QString::fromStdString(graphFile));
    window.mdiArea()->tileSubWindows();
  }
  platformtest::saveWindow(window, folder, "gradplot_main_window", false);

  if (!window.graphs().empty()) {
    // The graph's tree beside it, an object picked in the tree and so selected in the graph.
    window.show();
    QMdiSubWindow* graphFrame = window.mdiArea()->activeSubWindow();
    for (QMdiSubWindow* frame : window.mdiArea()->subWindowList())
      if (frame->windowTitle().startsWith(QStringLiteral("Graph <"))) graphFrame = frame;
    window.mdiArea()->setActiveSubWindow(graphFrame);
    window.action(grapher::cmd::kTreeView)->trigger();
    window.mdiArea()->tileSubWindows();
    QApplication::processEvents();
    if (gradplot::GraphTreeView* tree = window.activeTreeView(); tree && tree->Model().item(0)) {
      const QStandardItem* group = tree->Model().item(0)->child(0);
      const QPointF at = tree->visualRect(group->index()).center() + QPointF(20, 0);
      QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(tree->viewport(), &press);
    }
    platformtest::saveWindow(window, folder, "gradplot_graph_tree", false);
    window.show();
    for (QAction* menu : window.menuBar()->actions())
      if (menu->text() == QStringLiteral("&View")) {
        menu->menu()->popup(window.mapToGlobal(window.menuBar()->actionGeometry(menu).bottomLeft()));
        QApplication::processEvents();
        menu->menu()->grab().save(folder.filePath(QStringLiteral("gradplot_view_menu.png")));
        menu->menu()->close();
      }
    window.mdiArea()->setActiveSubWindow(graphFrame);
    platformtest::saveModal([&window] { window.action(grapher::cmd::kPrintPreview)->trigger(); }, folder,
                            "gradplot_print_preview");
  }

  if (argc > 2) {
    // The project's data commands from the "Project" menu, each dialog as the command opens it.
    namespace cmd = grapher::cmd;
    window.mdiArea()->setActiveSubWindow(window.mdiArea()->subWindowList().front());
    const std::pair<int, const char*> kDataCommands[] = {
        {cmd::kNominalEnvironmental, "gradplot_project_nominal_variables"},
        {cmd::kSuppressSpecies, "gradplot_project_suppress_species"},
        {cmd::kEnforceSpecies + 1, "gradplot_project_enforce_samples"},
        {cmd::kClassifySpecies + 1, "gradplot_project_classify_samples"},
        {cmd::kSeriesOfSpecies + 1, "gradplot_project_series_of_samples"},
        {cmd::kGroupsOfSamples, "gradplot_project_groups_of_samples"},
        {cmd::kImportDataFile, "gradplot_project_import_data_file"},
        {cmd::kSetupPRC, "gradplot_project_setup_prc_scores"},
        {cmd::kExportStatistics, "gradplot_project_export_statistics"},
    };
    for (const auto& [id, name] : kDataCommands)
      platformtest::saveModal([&window, id = id] { window.runProjectCommand(id); }, folder, name);
    window.runProjectCommand(cmd::kProjectDetails);
    platformtest::saveWindow(window, folder, "gradplot_project_details", false);
    gradplot::AnyVariableSummaryDialog any("Samp.idx", 30, 3, true, &window);
    platformtest::saveWindow(any, folder, "gradplot_variable_summary_any");
  }

  gradplot::WorkspaceDialog workspace(options, &window);
  platformtest::saveWindow(workspace, folder, "gradplot_workspace_settings");
  double zoom = 1.234;
  gradplot::ZoomDialog zoomDialog(zoom, 83, 61, true, &window);
  platformtest::saveWindow(zoomDialog, folder, "gradplot_zoom_level");

  // A graph file header for the preview.
  const QString graphPath = work.filePath("valley-species.gph");
  {
    std::string header("$G4\0", 4);
    std::string description = "Ordination diagram: species, CCA axes 1 and 2\r\nValley survey";
    description.resize(504, '\0');
    std::ofstream(graphPath.toStdString(), std::ios::binary) << header << description << std::string("40$\0", 4);
  }
  gradplot::PreviewFileDialog preview(gradplot::PreviewKind::Graph, true, &window);
  preview.setDirectory(work.path());
  preview.resize(760, 480);
  preview.showPreview({graphPath});
  platformtest::saveWindow(preview, folder, "gradplot_open_graph", false);

  gradplot::TipBook book = gradplot::openTipBook(GRADIX_SOURCE_DIR "/grapher/app/tips.txt", tips);
  gradplot::TipDialog tip(book, true, &window);
  platformtest::saveWindow(tip, folder, "gradplot_tip_of_the_day");

  platform::WorkProgressBox progress(&window, QStringLiteral("GradPlot"), [] {});
  progress.showStage(QStringLiteral("Saving valley-survey.gpw"), 40);
  platformtest::saveWindow(progress, folder, "gradplot_file_progress");

  platformtest::saveModal([&window] { window.showAbout(); }, folder, "gradplot_about");
  platformtest::saveModal(
      [&window] {
        window.shell().AskYesNo("The file you located has name (VALLEY2.GPW) different\r\nfrom the old one (VALLEY.GPW) - "
                                "do you want to continue?",
                                645);
      },
      folder, "gradplot_message_box");
  help.showContext(645);
  if (platform::HelpWindow* topic = help.window()) platformtest::saveWindow(*topic, folder, "gradplot_help_topic", false);
  return 0;
}

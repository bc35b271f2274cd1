// Renders gradwin's splash window, main window with an open project, the project view, its
// message box, File > Print where no printer is installed, the options, tip and about dialogs
// (also as a special build) and a help topic into the folder given as the only argument
// (scripts/screenshots.sh).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <sstream>

#include "app/GradwinAboutBox.h"
#include "app/GradwinMainWindow.h"
#include "app/OptionsDialog.h"
#include "app/ProjectSource.h"
#include "app/ProjectView.h"
#include "app/ProjectWindows.h"
#include "print/PrintTarget.h"
#include "testing/Screenshots.h"
#include "app/GradwinSplashWindow.h"
#include "app/GradwinTipDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const QString examples = QStringLiteral(GRADIX_SOURCE_DIR "/examples");
  QTemporaryDir work;
  // Its time must not run out while it is being saved, even on a slow machine; it deletes
  // itself when closed.
  auto* splash = new gradwin::SplashWindow(std::chrono::hours(1));
  platformtest::saveWindow(*splash, folder, "gradwin_splash", false);
  splash->close();

  gradwin::AppSettings settings;
  gradwin::MainWindow* shown = nullptr;
  const auto projects = gradwin::makeProjectSource(
      [&shown](const gradwin::LogBox& box) { return shown->prompts().show(box); }, {});
  gradwin::MainWindow window(settings, [&projects](const std::string& path) { return projects->open(path); },
                             work.filePath("GradWin.ini"), GRADIX_SOURCE_DIR "/frontend/app/help");
  shown = &window;
  window.resize(1100, 760);
  window.show();
  if (!window.openProject(examples + "/valley.con")) return 1;
  gradwin::ProjectWindows* project = window.projects().front();
  project->log().logMessage("Settings changed\n");
  window.mdiArea()->setActiveSubWindow(project->projectWindow());
  platformtest::saveWindow(window, folder, "gradwin_main_window", false);
  platformtest::saveWindow(project->view(), folder, "gradwin_project_view");

  platformtest::saveModal(
      [&window] {
        window.prompts().show({"Cannot close log window\r\nClose the project view window", gradwin::LogButtons::Ok,
                               gradwin::LogIcon::Information, 0x1104, 3006});
      },
      folder, "gradwin_message_box");

  // A path of 250 characters wraps inside the screen.
  std::string longPath = "/home/survey";
  while (longPath.size() < 236) longPath += "/valley-transects";
  longPath = longPath.substr(0, 236) + "/valley_sp.dta";
  platformtest::saveModal(
      [&window, &longPath] {
        window.prompts().show({"Cannot open file:\r\n" + longPath, gradwin::LogButtons::Ok,
                               gradwin::LogIcon::Exclamation, 5636, 3120});
      },
      folder, "gradwin_message_box_long_path");
  // A save that fails says which file and why, in one box: a folder stands where the
  // project file of a copy of the example would go.
  for (const char* name : {"valley.con", "valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    QFile::copy(examples + "/" + name, work.filePath(name));
  if (!window.openProject(work.filePath("valley.con"))) return 1;
  gradwin::ProjectWindows* copy = window.projects().back();
  QDir(work.path()).mkpath("valley-saved.con/in-the-way");
  platformtest::saveModal(
      [copy, &work] { copy->project().saveAs(work.filePath("valley-saved.con").toStdString()); }, folder,
      "gradwin_failed_save");

  // File > Print where no printer is installed: its note, then the dialog that asks for the PDF file.
  if (!platform::printersInstalled()) {
    window.mdiArea()->setActiveSubWindow(project->projectWindow());
    QStringList names{"gradwin_print_no_printer", "gradwin_print_to_pdf"};
    QTimer grabber;
    QObject::connect(&grabber, &QTimer::timeout, [&names, &folder] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || names.isEmpty()) return;
      modal->grab().save(folder.filePath(names.takeFirst() + ".png"));
      modal->reject();
    });
    grabber.start(300);
    for (QAction* action : window.findChildren<QAction*>())
      if (action->text().startsWith(QStringLiteral("&Print..."))) action->trigger();
  }

  gradwin::OptionsDialog options(&window, settings, [](int) {});
  platformtest::saveWindow(options, folder, "gradwin_options");

  std::istringstream tipText("Drop project files (.con) on the main window to open them.\n@\n");
  gradwin::TipFile tips = gradwin::TipFile::read(&tipText, "gradwin.tip");
  gradwin::TipDialog tip(&window, tips, true, [] { return 0u; });
  platformtest::saveWindow(tip, folder, "gradwin_tip_of_day");

  gradwin::AboutBox about(&window);
  platformtest::saveWindow(about, folder, "gradwin_about");
  gradwin::AboutBox special(&window, QStringLiteral("Field trial build for the survey team"));
  platformtest::saveWindow(special, folder, "gradwin_about_special_build");

  window.help().showContext(1240);
  if (platform::HelpWindow* help = window.help().window())
    platformtest::saveWindow(*help, folder, "gradwin_help_topic", false);
  return 0;
}

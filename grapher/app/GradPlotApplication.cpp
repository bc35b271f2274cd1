#include "app/GradPlotApplication.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DialogHelp.h"
#include "app/HandOver.h"
#include "app/MainWindow.h"
#include "app/MainWindowGeometry.h"
#include "app/MainWindowPlacement.h"
#include "app/QtShell.h"
#include "app/SplashWindow.h"
#include "app/TipBook.h"
#include "DisplayText.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/TextMeasurer.h"
#include "forms/ModelForms.h"
#include "forms/PlotForms.h"
#include "forms/QtUserMessages.h"
#include "graph/plotbase/Model.h"
#include "graph/settings/SettingsStorage.h"
#include "HelpService.h"
#include "IniSettingsStore.h"
#include "plots/PlotHost.h"
#include "SettingsSnapshot.h"
#include "SingleInstance.h"

namespace gradplot {
namespace {

constexpr int kSplashMs = 3000;

bool isRegularFile(const std::string& path) { return QFileInfo(platform::displayPath(path)).isFile(); }

QString absolute(const std::string& path) { return QFileInfo(platform::displayPath(path)).absoluteFilePath(); }

QStringList readRecentFiles(const platform::SettingsStore& store) {
  QStringList files;
  for (int i = 1; i <= MainWindow::kRecentFiles; ++i)
    if (const auto path = store.value("File" + std::to_string(i)); path && !path->empty())
      files << platform::displayPath(*path);
  return files;
}

void writeRecentFiles(const QStringList& files, platform::SettingsStore& store) {
  for (int i = 1; i <= MainWindow::kRecentFiles; ++i)
    store.setValue("File" + std::to_string(i), i <= files.size() ? platform::pathOf(files[i - 1]) : std::string());
}

// The recent files of this run ahead of those another instance stored meanwhile.
QStringList mergedRecentFiles(const QStringList& read, const QStringList& now, const QStringList& stored) {
  QStringList merged;
  for (const QString& path : now)
    if (!read.contains(path) || now.indexOf(path) < read.indexOf(path)) merged << path;
  for (const QString& path : stored + now)
    if (!merged.contains(path) && merged.size() < MainWindow::kRecentFiles) merged << path;
  return merged;
}

}  // namespace

void acceptHandOvers(platform::SingleInstance& instance, MainWindow& window) {
  QObject::connect(&instance, &platform::SingleInstance::activationRequested, &window, &MainWindow::bringForward);
  QObject::connect(&instance, &platform::SingleInstance::messageHandedOver, &window,
                   [&window](quint32 code, const QByteArray& data) {
                     const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
                     if (const auto request = acceptHandOver(code, bytes, isRegularFile)) {
                       window.receiveHandOver(*request);
                       return;
                     }
                     // A start without a file only brings this one forward.
                     const std::string path(bytes.substr(0, bytes.find('\0')));
                     if (path.empty() || (code != kHandOverConFile && code != kHandOverOpenFile)) return;
                     // The file went away or changed after the other start checked it.
                     window.shell().Show("Cannot open the file another start handed over:\r\n" + path + "\r\n" +
                                             handOverProblem(code, path),
                                         grapher::UserMessages::Icon::Exclamation, 0);
                   });
}

int runGradPlot(const QStringList& arguments) {
  std::vector<std::string> local;
  for (const QString& argument : arguments) local.push_back(platform::pathOf(argument));
  const CommandLine line = readCommandLine(local);

  // A second start hands over the CON file, else the file to open, as full paths.
  std::uint32_t code = kHandOverOpenFile;
  QString handed;
  if (!line.conFile.empty()) {
    code = kHandOverConFile;
    handed = absolute(line.conFile);
  } else if (!line.openFile.empty()) {
    handed = absolute(line.openFile);
  }
  // A path that the running instance could not open is not handed over; this start says why.
  const std::string problem = handed.isEmpty() ? std::string() : handOverProblem(code, platform::pathOf(handed));
  platform::SingleInstance instance(QStringLiteral("gradplot"), kHandOverOpenFile);
  const platform::SingleInstance::Start start = instance.start(code, problem.empty() ? handed : QString());
  if (start == platform::SingleInstance::Start::HandedOver) {
    if (!problem.empty()) {
      std::fprintf(stderr, "gradplot: already running on this display; cannot hand %s over: %s\n",
                   QFile::encodeName(handed).constData(), problem.c_str());
      return 2;
    }
    std::fprintf(stderr, "gradplot: already running on this display; %s\n",
                 handed.isEmpty() ? "brought it forward" : ("handed " + QFile::encodeName(handed) + " over to it").constData());
    return 0;
  }
  // An instance that does not answer in time leaves this one running on its own.

  MainWindow* shown = nullptr;
  QPointer<SplashWindow> splash;
  // A start that imports a CON file shows the splash too; one that opens a file does not.
  if (line.openFile.empty()) {
    splash = new SplashWindow(kSplashMs, [&shown] { return shown && shown->isVisible(); });
    splash->show();
    QApplication::processEvents();
  }

  const QString settingsFile = platform::IniSettingsStore::userFile(QStringLiteral("gradplot"));
  platform::IniSettingsStore optionsStore(settingsFile, QStringLiteral("Options"));
  platform::IniSettingsStore settingsStore(settingsFile, QStringLiteral("Settings"));
  platform::IniSettingsStore tipStore(settingsFile, QStringLiteral("Tip"));
  platform::IniSettingsStore recentStore(settingsFile, QStringLiteral("Recent File List"));
  platform::IniSettingsStore placementStore(settingsFile, QStringLiteral("Main Window"));
  AppOptions options = readOptions(optionsStore);
  graph::DiagramSettings settings;
  graph::LoadGlobalSettings(settingsStore, settings);
  const QStringList recentRead = readRecentFiles(recentStore);
  QStringList recent = recentRead;
  // What this run holds after reading, to write back only what it changes.
  platform::SettingsSnapshot optionsRead, settingsRead;
  writeOptions(options, optionsRead);
  graph::SaveGlobalSettings(settings, settingsRead);

  platform::HelpService help(platform::HelpService::besideProgram("gradplot"), QStringLiteral("GradPlot Help"));
  QtUserMessages::ConnectHelp([&help](int helpId) { help.showContext(static_cast<unsigned long>(helpId)); });
  const DialogHelp dialogHelp(help);
  const QString tipsFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tips.txt"));

  // Label boxes, hit tests and legends measure text with the desktop's fonts, as it is drawn.
  const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  MainWindow window(options, settings, help, {tipStore, tipsFile, recent});
  shown = &window;
  // Dialogs that plot contents open while a diagram is built, and the messages of the response
  // models fitted for it.
  QtUserMessages plotMessages(&window);
  QtModelShell models(&window, plotMessages, window.activeProject(), settings.glmOptions, settings.gamOptions,
                      settings.loessOptions, settings.showModelSummary, options.showTips);
  QtPlotDialogs plotDialogs(plotMessages, &window, options.showTips);
  // The plots of the window's graphs ask these forms and dialogs.
  window.usePlotHost(graph::plots::PlotHost(window.shell(), plotMessages, models, &plotDialogs));
  acceptHandOvers(instance, window);
  window.resize(1100, 760);
  restorePlacement(window, readMainWindowPlacement(placementStore));
  window.show();
  if (splash) splash->raise();

  if (!line.conFile.empty()) {
    window.newProject(line.conFile);
  } else if (!line.openFile.empty()) {
    window.openFile(platform::displayPath(line.openFile));
  } else {
    window.reopenLastProject();
  }
  if (readTipState(tipStore).showAtStartup)
    QTimer::singleShot(0, &window, [&window] { window.showTipOfDay(); });

  const int status = QApplication::exec();
  draw::SetDesktopTextMeasurer(nullptr);
  QtUserMessages::ConnectHelp({});
  platform::SettingsSnapshot optionsNow, settingsNow;
  writeOptions(options, optionsNow);
  graph::SaveGlobalSettings(settings, settingsNow);
  platform::writeChangedValues(optionsRead, optionsNow, optionsStore);
  platform::writeChangedValues(settingsRead, settingsNow, settingsStore);
  if (recent != recentRead) {
    recentStore.sync();  // takes in what another instance stored meanwhile
    writeRecentFiles(mergedRecentFiles(recentRead, recent, readRecentFiles(recentStore)), recentStore);
  }
  writeMainWindowPlacement(placementOf(window), placementStore);
  optionsStore.sync();
  settingsStore.sync();
  placementStore.sync();
  tipStore.sync();
  recentStore.sync();
  return status;
}

}  // namespace gradplot

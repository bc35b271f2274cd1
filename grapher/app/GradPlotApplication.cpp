#include "app/GradPlotApplication.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/DialogHelp.h"
#include "project/CannotText.h"
#include "app/HandOver.h"
#include "app/MainWindow.h"
#include "app/MainWindowGeometry.h"
#include "app/MainWindowPlacement.h"
#include "app/QtShell.h"
#include "app/SplashWindow.h"
#include "app/TipBook.h"
#include "instance/AlreadyRunning.h"
#include "dialogs/DisplayText.h"
#include "draw/qt/FallbackText.h"
#include "project/ProjectLog.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/TextMeasurer.h"
#include "forms/ModelForms.h"
#include "forms/PlotForms.h"
#include "forms/QtUserMessages.h"
#include "graph/plotbase/Model.h"
#include "graph/settings/SettingsStorage.h"
#include "help/HelpService.h"
#include "settings/IniSettingsStore.h"
#include "settings/RecentFiles.h"
#include "dialogs/MessageBoxPrompt.h"
#include "files/Outcome.h"
#include "plots/PlotHost.h"
#include "settings/SettingsReadMessage.h"
#include "settings/SettingsSnapshot.h"
#include "settings/SettingsWriteMessage.h"
#include "instance/SingleInstance.h"
#include "dialogs/StartProblem.h"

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

const char* const kUnreadableSettings =
    "The stored diagram settings cannot be read: GradPlot uses the default settings.\r\n"
    "Replace the stored settings by the defaults?";

void showSettingsWriteFailure(MainWindow& window, const platform::IniSettingsStore& store,
                              const platform::Outcome& synced) {
  const platform::SettingsWriteMessage message = platform::settingsWriteMessage(store, synced);
  window.shell().Show(message.text, grapher::UserMessages::Icon::Exclamation, message.helpId);
}

}  // namespace

void acceptHandOvers(platform::SingleInstance& instance, MainWindow& window) {
  // A closing instance takes nothing more: the start that brings it runs as the instance.
  instance.setAccepting([&window] { return !window.closing(); });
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
      platform::tellAlreadyRunning("gradplot", "cannot hand " + QFile::encodeName(handed).toStdString() + " over: " + problem);
      return 2;
    }
    platform::tellAlreadyRunning("gradplot", handed.isEmpty() ? std::string("brought it forward")
                                                              : "handed " + QFile::encodeName(handed).toStdString() + " over to it");
    return 0;
  }
  if (start == platform::SingleInstance::Start::LockFailed || start == platform::SingleInstance::Start::Unheard) {
    // This start runs on its own; later ones cannot find it.
    const platform::SingleInstance::Failure& failure = instance.failure();
    const std::string text =
        grapher::CannotText(failure.action.toStdString(), failure.file.toStdString(), failure.reason.toStdString());
    platform::reportStartProblem(QStringLiteral("gradplot"), QStringLiteral("GradPlot"),
                                 QString::fromStdString(text) + QStringLiteral("\nThis GradPlot runs on its own."));
  }
  // An instance that does not answer in time, or is closing, leaves this one running on its own.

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
  const graph::StoredSettings stored = graph::LoadGlobalSettings(settingsStore, settings);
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
  // Each letter no installed font holds is named once, in the log of the project worked in.
  draw::SetUndrawnLettersLog([&window](const std::string& note) {
    return grapher::AddToProjectLog(window.activeProject(), note, grapher::kLogSkipped);
  });
  // Dialogs that plot contents open while a diagram is built, and the messages of the response
  // models fitted for it.
  QtUserMessages plotMessages(&window);
  QtModelShell models(&window, plotMessages, window.activeProject(), settings.glmOptions, settings.gamOptions,
                      settings.loessOptions, settings.showModelSummary, options.showTips);
  QtPlotDialogs plotDialogs(plotMessages, &window, options.showTips);
  // The plots of the window's graphs ask these forms and dialogs.
  window.usePlotHost(graph::plots::PlotHost(window.shell(), plotMessages, models, &plotDialogs));
  acceptHandOvers(instance, window);
  // The program ends when its window's end is confirmed, never by itself while a question of
  // that end waits for its answer: not when some other window is the last to close, nor when
  // the session asks meanwhile.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&window, &MainWindow::exitConfirmed, qApp, &QCoreApplication::quit);
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& manager) {
    if (window.closing()) manager.cancel();
  });
  window.resize(1100, 760);
  restorePlacement(window, readMainWindowPlacement(placementStore));
  window.show();
  if (splash) splash->raise();

  // The stores share one file: a file that cannot be read is said once. The run then writes back
  // only what it changes, so damaged diagram settings are not asked about: they were not read.
  if (!optionsStore.available())
    QTimer::singleShot(0, &window, [&window, &optionsStore] {
      window.shell().Show(platform::settingsReadMessage(optionsStore), grapher::UserMessages::Icon::Exclamation, 0);
    });
  else if (stored == graph::StoredSettings::kUnreadable)
    QTimer::singleShot(0, &window, [&window, &settings, &settingsStore, &settingsRead] {
      // Replacing stored settings is the user's choice, never that of a hasty Return.
      platform::MessageBoxPrompt prompt(&window, QApplication::applicationDisplayName());
      if (!prompt.askYesNoDefaultNo(kUnreadableSettings, platform::MessageIcon::Question)) return;
      // Stored now, so that the next start reads them.
      graph::SaveGlobalSettings(settings, settingsStore);
      graph::SaveGlobalSettings(settings, settingsRead);
      if (const platform::Outcome synced = settingsStore.sync(); !synced)
        showSettingsWriteFailure(window, settingsStore, synced);
    });
  if (!line.conFile.empty()) {
    window.newProject(line.conFile);
  } else if (!line.openFile.empty()) {
    window.openFile(platform::displayPath(line.openFile));
  } else {
    window.reopenLastProject();
  }
  if (readTipState(tipStore).showAtStartup)
    QTimer::singleShot(0, &window, [&window] { window.showTipOfDay(); });

  // Written while the window can still show a box, once its end is confirmed; or after the
  // event loop, when the program ended otherwise.
  bool written = false;
  const auto writeSettingsBack = [&] {
    if (std::exchange(written, true)) return;
    platform::SettingsSnapshot optionsNow, settingsNow;
    writeOptions(options, optionsNow);
    graph::SaveGlobalSettings(settings, settingsNow);
    platform::writeChangedValues(optionsRead, optionsNow, optionsStore);
    platform::writeChangedValues(settingsRead, settingsNow, settingsStore);
    if (recent != recentRead) {
      // Takes in what another instance stored meanwhile; a failure shows with the writing below.
      static_cast<void>(recentStore.sync());
      writeRecentFiles(platform::mergedRecentFiles(recentRead, recent, readRecentFiles(recentStore), MainWindow::kRecentFiles),
                       recentStore);
    }
    writeMainWindowPlacement(placementOf(window), placementStore);
    // The stores share one file: its first failure is said once.
    for (platform::IniSettingsStore* store : {&optionsStore, &settingsStore, &placementStore, &tipStore, &recentStore}) {
      if (!store->hasChanges()) continue;
      if (const platform::Outcome synced = store->sync(); !synced) {
        showSettingsWriteFailure(window, *store, synced);
        break;
      }
    }
  };
  window.setExitWork(writeSettingsBack);

  const int status = QApplication::exec();
  writeSettingsBack();
  window.setExitWork({});
  draw::SetUndrawnLettersLog(nullptr);
  draw::SetDesktopTextMeasurer(nullptr);
  QtUserMessages::ConnectHelp({});
  return status;
}

}  // namespace gradplot

#include "app/GradWinApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

#include "help/HelpService.h"
#include "instance/AlreadyRunning.h"
#include "services/AppSettings.h"
#include "services/GradwinCannotText.h"
#include "app/GradwinCommandLine.h"
#include "settings/IniSettingsStore.h"
#include "files/Outcome.h"
#include "app/GradwinMainWindow.h"
#include "app/ProjectSource.h"
#include "settings/SettingsReadMessage.h"
#include "settings/SettingsWriteMessage.h"
#include "app/ShellRegistration.h"
#include "instance/SingleInstance.h"
#include "app/GradwinSplashWindow.h"
#include "app/StandardOutputCapture.h"
#include "dialogs/StartProblem.h"

#include <string>
#include <optional>
#include <utility>

namespace gradwin {
namespace {

constexpr std::uint32_t kHandOverCode = 31671;
constexpr int kHelpCommandLine = 3003;
constexpr int kExitLockFailed = 254;  // -2 as the shell sees it
constexpr int kExitHandedOver = 253;   // -3
constexpr int kExitNotHandedOver = 2;  // the file was not taken: this start failed

std::vector<std::string> localArguments(const QStringList& arguments) {
  std::vector<std::string> result;
  for (const QString& argument : arguments) result.push_back(argument.toLocal8Bit().toStdString());
  return result;
}

// In the background, and only with the desktop's own tools where they are installed (never
// a program of the current folder).
void refreshDesktopDatabases(const ShellFiles& shell) {
  QStringList folders;
  for (const QString& folder : qEnvironmentVariable("PATH").split(':'))
    if (QDir::isAbsolutePath(folder)) folders << folder;
  for (const DatabaseRefresh& refresh : databaseRefreshes(shell)) {
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(refresh.program), folders);
    if (!program.isEmpty()) QProcess::startDetached(program, {QString::fromStdString(refresh.folder.string())});
  }
}

}  // namespace

void acceptHandOvers(platform::SingleInstance& instance, MainWindow& window) {
  // A closing program takes nothing more: the start that brings it runs as the program.
  instance.setAccepting([&window] { return !window.closing(); });
  // A file that is no project is refused with the reason, which the start that sent it says;
  // this program says it too, when it tries the file as its user would.
  instance.setScreening([](std::uint32_t, const QByteArray& path) {
    if (path.isEmpty()) return QString();
    const std::string name = path.toStdString();
    platform::Outcome file = regularFile(name);
    if (file) file = projectTemplateMatch(name);
    return file ? QString() : QString::fromLocal8Bit(file.reason());
  });
  QObject::connect(&instance, &platform::SingleInstance::activationRequested, &window, &MainWindow::bringForward);
  QObject::connect(&instance, &platform::SingleInstance::fileHandedOver, &window, &MainWindow::receiveHandOver);
  QObject::connect(&instance, &platform::SingleInstance::fileRefused, &window,
                   [&window](const QString& path) { window.receiveHandOver(path); });
}

int runGradWin(const QStringList& arguments) {
  // A second instance hands over its first argument, as a full path, when it is a file; a name
  // that is none is not handed over, and this start says why.
  const QString first = arguments.isEmpty() ? QString() : arguments.first();
  const bool named = !first.isEmpty() && !first.startsWith('-');
  const platform::Outcome firstFile = named ? regularFile(first.toLocal8Bit().toStdString()) : platform::Outcome::success();
  const QString handed = named && firstFile ? QFileInfo(first).absoluteFilePath() : QString();
  platform::SingleInstance instance(QStringLiteral("gradwin"), kHandOverCode);
  switch (instance.start(handed)) {
    case platform::SingleInstance::Start::LockFailed: {
      const platform::SingleInstance::Failure& failure = instance.failure();
      platform::reportStartProblem(
          QStringLiteral("gradwin"), QStringLiteral("Gradix for Windows"),
          QString::fromStdString(cannotText(failure.action.toStdString(), failure.file.toStdString(),
                                            platform::Outcome::failure(failure.reason.toStdString()))));
      return kExitLockFailed;
    }
    case platform::SingleInstance::Start::HandedOver:
      if (!firstFile) {
        platform::tellAlreadyRunning("gradwin", "cannot hand " +
                                                    QFile::encodeName(QFileInfo(first).absoluteFilePath()).toStdString() +
                                                    " over: " + firstFile.reason());
        return kExitNotHandedOver;
      }
      platform::tellAlreadyRunning("gradwin", handed.isEmpty() ? std::string("brought it forward")
                                                               : "handed " + QFile::encodeName(handed).toStdString() + " over to it");
      return kExitHandedOver;
    case platform::SingleInstance::Start::Refused:
      platform::tellAlreadyRunning("gradwin", "it refused " + QFile::encodeName(handed).toStdString() + ": " +
                                                  instance.refusal().toLocal8Bit().toStdString());
      return kExitNotHandedOver;
    case platform::SingleInstance::Start::Unheard: {
      // This start runs and opens its file; later ones cannot hand theirs to it.
      const platform::SingleInstance::Failure& failure = instance.failure();
      platform::reportStartProblem(
          QStringLiteral("gradwin"), QStringLiteral("Gradix for Windows"),
          QString::fromStdString(cannotText(failure.action.toStdString(), failure.file.toStdString(),
                                            platform::Outcome::failure(failure.reason.toStdString()))) +
              QStringLiteral("\nThis Gradix for Windows runs on its own: later starts cannot hand their files to it."));
      break;
    }
    case platform::SingleInstance::Start::First: break;
  }

  const QPointer<SplashWindow> splash = new SplashWindow;
  splash->showNow();

  // Files of the user's own, found once now, whatever the current folder becomes later.
  const QString configFolder = platform::IniSettingsStore::userFolder();
  StandardOutputCapture capture(QDir(configFolder).filePath(QStringLiteral("stdout.red")).toStdString());
  platform::IniSettingsStore store(platform::IniSettingsStore::userFile(QStringLiteral("gradwin")),
                                   QStringLiteral("Gradix/1.0"));
  const ShellFiles shell =
      shellFiles(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());

  const CommandLine line = readCommandLine(localArguments(arguments));
  AppSettings settings;
  std::optional<UnwrittenFile> unregistered;
  if (line.unregister) {
    unregisterShell(shell);
  } else {
    settings = readSettings(store);
    unregistered = registerShell(shell, QCoreApplication::applicationFilePath().toStdString());
  }
  refreshDesktopDatabases(shell);
  const AppSettings atStart = settings;

  MainWindow* shown = nullptr;
  const std::unique_ptr<ProjectSource> projects =
      makeProjectSource([&shown](const LogBox& box) { return shown->prompts().show(box); },
                        [&shown](int context) { shown->help().showContext(context); });
  MainWindow window(
      settings, [&projects](const std::string& path) { return projects->open(path); },
      QDir(configFolder).filePath(QStringLiteral("GradWin.ini")), platform::HelpService::besideProgram("gradwin"));
  shown = &window;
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
  window.show();
  if (splash) splash->raise();  // a desktop without a window manager puts the newer window on top

  // Settings that could not be read are said once; the run then writes back only its changes.
  for (const platform::IniSettingsStore* read : {&store, &window.recentFilesStore()})
    if (!read->available())
      window.prompts().show({platform::settingsReadMessage(*read), LogButtons::Ok, LogIcon::Exclamation, 0, 0});
  if (unregistered)
    window.prompts().show({cannotText("write", unregistered->file.string(), unregistered->why) +
                               "\r\nThe desktop will not offer gradwin for project files.",
                           LogButtons::Ok, LogIcon::Exclamation, 0, 0});
  for (const UnopenableName& name : line.unopenable)
    window.prompts().show({cannotText("open", name.path, name.why), LogButtons::Ok, LogIcon::Exclamation, 0x1001,
                           kHelpCommandLine});
  if (!line.refusedTooLong.empty()) {
    window.prompts().show({"The file name on command line is too long:\r\n" + line.refusedTooLong, LogButtons::Ok,
                           LogIcon::Exclamation, 0x1001, kHelpCommandLine});
  } else if (line.project.size() >= 2) {
    // A project that matches but cannot be read has said why in its own box.
    if (const platform::Outcome matched = projectTemplateMatch(line.project); !matched)
      window.prompts().show({"Can't match the file name on command line:\r\n" + line.project + ": " + matched.reason(),
                             LogButtons::Ok, LogIcon::Exclamation, 0x1001, kHelpCommandLine});
    else
      static_cast<void>(window.openProject(QString::fromLocal8Bit(line.project.c_str())));
  }
  // The first tip of the day takes the splash window's place; without it the splash closes
  // on its own time.
  if (settings.showTipOnStart)
    QTimer::singleShot(0, &window, [&window, splash] {
      if (splash) splash->close();
      window.showTipOfDay();
    });

  // Written while the window can still show a box, once its end is confirmed; or after the
  // event loop, when the program ended otherwise.
  bool written = false;
  const auto writeSettingsBack = [&] {
    if (std::exchange(written, true)) return;
    if (line.unregister || !store.available())
      writeChangedSettings(atStart, settings, store);
    else
      writeSettings(settings, store);
    // A list whose last write failed is merged again with what its file holds now.
    if (window.recentFilesStore().hasChanges()) window.mergeRecentIntoStore();
    // The settings and the recent-files list are two files: each one that fails is said.
    for (platform::IniSettingsStore* written : {&store, &window.recentFilesStore()}) {
      if (!written->hasChanges()) continue;
      const platform::Outcome synced = written->sync();
      if (synced) continue;
      const platform::SettingsWriteMessage message = platform::settingsWriteMessage(*written, synced);
      window.prompts().show({message.text, LogButtons::Ok, LogIcon::Exclamation, 0, message.helpId});
    }
  };
  window.setExitWork(writeSettingsBack);

  const int status = QApplication::exec();
  writeSettingsBack();
  window.setExitWork({});
  return status;
}

}  // namespace gradwin

#include "runui/DialogRunHost.h"

#include <QFileDialog>
#include <memory>

#include "runui/DialogEvents.h"
#include "dialogs/FileDialogs.h"
#include "runui/ProgressWindow.h"
#include "run/ProgressFeed.h"
#include "runui/WorkerRun.h"
#include "dialogs/WorkBesideWindows.h"

namespace gradwin::runui {

bool DialogRunHost::saveProject() { return services_.saveProject && services_.saveProject(); }

// In the folder the SOL file is in, never the one a file dialog showed last: a name kept from
// there would put the results into another project's folder.
std::optional<std::string> DialogRunHost::renameSolutionFile(const std::filesystem::path& current) {
  QFileDialog dialog(services_.mainWindow, QObject::tr("Rename Solution File"),
                     QString::fromLocal8Bit(current.parent_path().string()), QObject::tr("Solution Files (*.sol)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("sol"));
  dialog.selectFile(QString::fromLocal8Bit(current.filename().string()));
  // A file of an open project is refused before anything asks to replace it, and before the
  // project keeps the name.
  const auto refused = [this](const QString& path) {
    return services_.refusedSolutionName && services_.refusedSolutionName(path.toLocal8Bit().toStdString());
  };
  if (!platform::runSaveDialog(dialog, refused)) return std::nullopt;
  return dialog.selectedFiles().front().toLocal8Bit().toStdString();
}

run::EngineOutcome DialogRunHost::runEngine(const std::function<run::EngineOutcome()>& call) {
  std::unique_ptr<ProgressWindow> box;
  if (services_.showProgressBox) {
    box = std::make_unique<ProgressWindow>(services_.mainWindow, QString::fromLatin1(run::kRunHeading),
                                        QString::fromLatin1(run::kWorkingText));
    box->show();
    box->repaint();
  }
  DialogEvents events(services_.mainWindow, boxes_, box.get(), services_.help);
  QtUiThread ui;
  run::CallbackScope scope(events, ui);
  run::EngineOutcome outcome;
  platform::runBesideWindows([&] { outcome = call(); });
  if (box) box->hide();
  return outcome;
}

bool DialogRunHost::appendEngineOutput(std::string text) {
  return services_.appendEngineOutput && services_.appendEngineOutput(std::move(text));
}

void DialogRunHost::logMessage(const std::string& text) {
  if (services_.logMessage) services_.logMessage(text);
}

}  // namespace gradwin::runui

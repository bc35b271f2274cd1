#pragma once
// A main window over settings of its own, a finished analysis of the bundled example and the
// project file made from it, for the window tests.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "IniSettingsStore.h"
#include "app/MainWindow.h"
#include "project/tests/ScriptedProjectShell.h"
#include "project/tests/TestFiles.h"
#include "project/document/ProjectDoc.h"

namespace gradplottest {

inline const char* kExampleRun = "0\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n2\n";

// Processes events until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int ms = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// Accepts the next save-as dialog at the path it proposes.
inline void acceptNextSaveDialog() {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      static_cast<QDialog*>(dialog)->accept();
      timer->deleteLater();
    }
  });
  timer->start(50);
}

// The pages of a PDF file and the size of its first page in points.
struct PdfPages {
  int count = 0;
  double width = 0, height = 0;
};
inline PdfPages readPdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = file.readAll();
  PdfPages pages;
  const QByteArray page("/Type /Page");
  for (qsizetype at = pdf.indexOf(page); at >= 0; at = pdf.indexOf(page, at + 1))
    if (pdf.mid(at + page.size(), 1) != "s") ++pages.count;
  const QByteArray box("/MediaBox [");
  const qsizetype at = pdf.indexOf(box);
  if (at < 0) return pages;
  const QList<QByteArray> corners = pdf.mid(at + box.size(), pdf.indexOf(']', at) - at - box.size()).simplified().split(' ');
  if (corners.size() == 4) {
    pages.width = corners[2].toDouble() - corners[0].toDouble();
    pages.height = corners[3].toDouble() - corners[1].toDouble();
  }
  return pages;
}

struct WindowFixture {
  WindowFixture()
      : tips(folder.filePath("gradplot.ini"), QStringLiteral("Tip")),
        help(folder.filePath("help").toStdString(), QStringLiteral("GradPlot Help")),
        window(options, settings, help, {tips, folder.filePath("tips.txt"), recent}) {
    window.resize(900, 700);
    window.show();
  }

  // A project file made from a fresh run of the engine on the example, with these answers.
  static std::string makeProjectFile(const std::string& typed = kExampleRun) {
    const auto run = testfiles::RunEngine(typed);
    ScriptedProjectShell shell;
    grapher::CProjectDoc project(shell);
    if (run.empty() || !project.CreateFromConFile((run / "GRADIX.CON").string())) return {};
    return project.GetPathName();
  }

  QTemporaryDir folder;
  gradplot::AppOptions options;
  graph::CGlobalSettings settings;
  platform::IniSettingsStore tips;
  QStringList recent;
  platform::HelpService help;
  gradplot::MainWindow window;
};

}  // namespace gradplottest

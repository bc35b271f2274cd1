#pragma once
// A main window over settings of its own, a finished analysis of the bundled example and the
// project file made from it, for the window tests.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/MainWindow.h"
#include "app/QtShell.h"
#include "app/views/GraphPrinting.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotRequest.h"
#include "settings/IniSettingsStore.h"
#include "dialogs/MessageBox.h"
#include "dialogs/WorkProgressBox.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ExampleRun.h"
#include "testing/EventWait.h"
#include "testing/TempFolder.h"

namespace gradplottest {

// A partial RDA: the covariables, then the environmental variables.
inline const testfiles::ExampleRun kExampleRun{.analysis = testfiles::Analysis::Rda, .covariables = "valley_cov.dta"};
// The same, the environmental variables also given again as supplementary variables.
inline const testfiles::ExampleRun kExampleRunWithSupplementary{.analysis = testfiles::Analysis::Rda,
                                                                .covariables = "valley_cov.dta",
                                                                .laterAnswers = "\n\n\n\n\n3\nvalley_env.dta\n"};

// Processes events until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int ms = 20000) {
  return platformtest::processEventsUntil(condition, ms);
}

// Accepts the next save-as dialog at the path it proposes.
// Chooses `name` in `folder` in a file dialog as a user does: the folder, the file, and the name
// typed into its field, since a selection alone may give way to the name the dialog proposed.
inline void chooseInFileDialog(QFileDialog& dialog, const QString& folder, const QString& name) {
  dialog.setDirectory(folder);
  dialog.selectFile(name);
  if (auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) typed->setText(name);
}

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

// Calls its answer every 40 ms while it lives, each time from a timer of its own, so that a window
// an answer brings up (a question after a button, Qt's own box inside a file dialog's OK) is
// answered in turn: a timer never fires again while its own handler runs.
class AnsweringTimer {
 public:
  explicit AnsweringTimer(std::function<void()> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (pending_) return;
      pending_ = true;
      QTimer::singleShot(0, &timer_, [this] {
        pending_ = false;
        answer_();
      });
    });
    timer_.start(40);
  }

 private:
  std::function<void()> answer_;
  bool pending_ = false;
  QTimer timer_;
};

// While it lives, answers every modal window the program or Qt shows: the program's message
// boxes with the button given (OK where the box has no such button), Qt's message boxes by
// closing them, file dialogs with the file they propose, any other dialog with Cancel but the
// progress box of long work, which asks nothing. Records what each said, in order: a message
// box's text, another dialog's title.
class ModalReplies {
 public:
  explicit ModalReplies(QDialogButtonBox::StandardButton button) : button_(button) {}
  QStringList said;
  QList<bool> noByDefault;  // of each box: a single Return answers No

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
      said << box->text();
      auto* buttons = box->findChild<QDialogButtonBox*>();
      QPushButton* no = buttons->button(QDialogButtonBox::No);
      noByDefault << (no && no->isDefault());
      QPushButton* chosen = buttons->button(button_);
      (chosen ? chosen : buttons->button(QDialogButtonBox::Ok))->click();
    } else if (auto* qtBox = qobject_cast<QMessageBox*>(modal)) {
      said << qtBox->text();
      qtBox->reject();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      said << files->windowTitle();
      static_cast<QDialog*>(files)->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !qobject_cast<platform::WorkProgressBox*>(modal)) {
      said << dialog->windowTitle();
      dialog->reject();
    }
  }
  QDialogButtonBox::StandardButton button_;
  AnsweringTimer timer_{[this] { answer(); }};
};

// While it lives, presses the Print of each print preview that opens, as a user clicks its tool
// button, and closes a preview left open after it (the file refused or cancelled): one that
// stays the active window for a third of a second, since it is so for a moment between the
// print's windows too. Qt's own print dialog is cancelled and counted.
class PreviewPrintPresser {
 public:
  PreviewPrintPresser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start(30);
  }
  int pressed = 0;
  int leftOpen = 0;  // previews closed here after their print
  QString title;     // the last preview's
  int qtPrintDialogs = 0;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
    sightings_ = preview && preview == pressed_ ? sightings_ + 1 : 0;
    if (auto* qtDialog = qobject_cast<QPrintDialog*>(modal)) {
      ++qtPrintDialogs;
      qtDialog->reject();
    } else if (preview) {
      if (preview == pressed_) {
        if (sightings_ < 10) return;
        ++leftOpen;
        preview->reject();
        return;
      }
      pressed_ = preview;
      ++pressed;
      title = preview->windowTitle();
      // Queued, so that this timer goes on answering while the print's windows are open.
      if (QAction* print = gradplot::PreviewPrintAction(*preview))
        QMetaObject::invokeMethod(print, &QAction::trigger, Qt::QueuedConnection);
    }
  }
  QPointer<QPrintPreviewDialog> pressed_;
  int sightings_ = 0;  // ticks the pressed preview has been the active window in a row
  QTimer timer_;
};

// Removes the folder of a file the test made (an example run's copy) when the test ends,
// however it ends.
class FolderOfFileRemoved {
 public:
  explicit FolderOfFileRemoved(const std::string& file) : folder_(QFileInfo(QString::fromStdString(file)).absolutePath()) {}
  ~FolderOfFileRemoved() {
    if (!folder_.isEmpty() && folder_ != QStringLiteral("/")) QDir(folder_).removeRecursively();
  }
  FolderOfFileRemoved(const FolderOfFileRemoved&) = delete;
  FolderOfFileRemoved& operator=(const FolderOfFileRemoved&) = delete;

 private:
  QString folder_;
};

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
    window.usePlotHost(plots.Host());
    window.resize(900, 700);
    window.show();
  }

  // A project file made from a copy of a run of the engine on the example.
  static std::string makeProjectFile(const testfiles::ExampleRun& run = kExampleRun) {
    return testfiles::ProjectFileOfRun(run);
  }

  QDir folder = testfolder::makeQDir();
  gradplot::AppOptions options;
  graph::DiagramSettings settings;
  platform::IniSettingsStore tips;
  QStringList recent;
  platform::HelpService help;
  // The graphs' plots ask no dialogs; their models take the options as the test sets them.
  graph::plots::testing::StubPlotHost plots;
  gradplot::MainWindow window;
};

// A samples diagram of the open project, made for the window's shell and saved as a graph file
// in the folder.
inline std::string saveSamplesGraph(gradplot::MainWindow& window, grapher::ProjectDoc& project,
                                    const QDir& folder) {
  graph::PlotRequest request;
  request.sourceProject = &project;
  request.diagramType = 0;
  request.itemMask = 0xC;
  const std::string path = folder.filePath("samples.gph").toStdString();
  graph::GraphDoc made(window.shell());
  std::string error;
  const bool saved = made.OnNewDocument(request) && made.OnSaveDocument(path, error);
  made.OnCloseDocument();
  return saved ? path : std::string();
}

}  // namespace gradplottest

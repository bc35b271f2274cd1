// What a session keeps of a graph it has closed: a user who draws a diagram of the open project,
// exports it as PNG and Illustrator and closes it, over and over, must not see the program grow.
#include <gtest/gtest.h>

#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "app/tests/WindowTestSupport.h"
#include "forms/ProjectForms.h"
#include "dialogs/MessageBox.h"
#include "dialogs/WorkProgressBox.h"
#include "project/CommandIds.h"
#include "testing/AddressSanitized.h"
#include "testing/EventWait.h"

#ifdef GRADIX_ADDRESS_SANITIZED
#include <sanitizer/allocator_interface.h>
#endif

namespace gradplottest {
namespace {

namespace cmd = grapher::cmd;

// The bytes the program holds allocated, as the allocator in use counts them.
double BytesInUse() {
#ifdef GRADIX_ADDRESS_SANITIZED
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

// Triggers the command and answers each window it shows once the window has painted itself, as
// on a screen: a file dialog with the file it proposes, a message box with No; the progress box
// of long work is left to the work.
void RunAnswered(QAction& command) {
  const AnsweringTimer answering([] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || qobject_cast<platform::WorkProgressBox*>(modal)) return;  // it asks nothing
    modal->grab();
    if (auto* box = qobject_cast<platform::MessageBox*>(modal))
      box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No)->click();
    else
      modal->accept();
  });
  command.trigger();
}

// A cycle keeps nothing: the project lists no graph it closed unsaved, the log keeps no undo
// history of its lines, and Qt's pixmap cache no icons of closed dialogs (some 25 KB a cycle
// here, 115 KB on a desktop). Under glibc one arena counts every thread's memory; what a cycle
// adds besides is the log's lines and the allocator's bookkeeping, which vary from run to run
// (up to about 20 KB).
TEST(GraphCycleMemory, DrawingExportingAndClosingAGraphAgainAndAgainKeepsNothing) {
  mallopt(M_ARENA_MAX, 1);
  WindowFixture f;
  const std::string project = WindowFixture::makeProjectFile();
  ASSERT_FALSE(project.empty());
  FolderOfFileRemoved removed(project);
  const auto cycle = [&] {
    ASSERT_TRUE(f.window.openFile(QString::fromStdString(project)));
    RunAnswered(*f.window.action(cmd::kOrdinationSamples));
    ASSERT_EQ(f.window.graphs().size(), 1u);
    // The new graph's window becomes the active one, which enables its commands, once the
    // events of its making are handled, as they are before a user can click.
    ASSERT_TRUE(platformtest::processEventsUntil([&] { return f.window.action(cmd::kExportPng)->isEnabled(); }, 20000));
    RunAnswered(*f.window.action(cmd::kExportPng));
    RunAnswered(*f.window.action(cmd::kExportIllustrator));
    RunAnswered(*f.window.action(cmd::kFileClose));
    for (int i = 0; i < 3; ++i) {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
    ASSERT_TRUE(f.window.graphs().empty());
  };
  // The first cycles fill what is filled once: fonts, glyphs, the settings read.
  for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(cycle());
  // What a cycle keeps grows in every round; what a busy machine's timing leaves behind at
  // times (an event or a cache entry more) does not, so the smaller of two rounds counts.
  constexpr int kCycles = 16;
  double kept = 0;
  for (int round = 0; round < 2; ++round) {
    const double before = BytesInUse();
    for (int i = 0; i < kCycles; ++i) ASSERT_NO_FATAL_FAILURE(cycle());
    const double perCycle = (BytesInUse() - before) / kCycles;
    kept = round == 0 ? perCycle : std::min(kept, perCycle);
  }
  EXPECT_LT(kept, 32 * 1024.0) << "bytes kept per cycle";

  ASSERT_EQ(f.window.projects().size(), 1u);
  EXPECT_TRUE(f.window.projects().front()->GetGraphLinkPaths().empty());
  const auto* log = f.window.findChild<gradplot::LogView*>();
  ASSERT_TRUE(log);
  EXPECT_GT(log->document()->blockCount(), 4 * 20);  // each export is logged
  EXPECT_EQ(log->document()->availableUndoSteps(), 0);
}

}  // namespace
}  // namespace gradplottest

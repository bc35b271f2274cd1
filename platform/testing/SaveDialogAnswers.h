#pragma once
// Answers a command's save dialog as a user who types a name and presses OK, and every message
// box that follows with Return (its default button), keeping the boxes' texts. A save dialog that
// comes back (after a refusal or a No) is cancelled, so that the command ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "testing/ChooseFile.h"
#include "dialogs/MessageBox.h"
#include "testing/SaveTraps.h"

namespace platformtest {

class SaveDialogAnswers {
 public:
  explicit SaveDialogAnswers(QString path) : path_(std::move(path)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerVisible(); });
    timer_.start(20);
  }

  // The texts of the message boxes shown, the toolkit's own included.
  QStringList texts;
  int dialogsShown = 0;

 private:
  void answerVisible() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
        ++dialogsShown;
        if (dialogsShown == 1) chooseFile(*dialog, path_);
        else dialog->reject();
        return;
      }
      auto* ours = qobject_cast<platform::MessageBox*>(w);
      if (auto* theirs = qobject_cast<QMessageBox*>(w); ours || theirs) {
        texts << (ours ? ours->text() : theirs->text());
        QTest::keyClick(w, Qt::Key_Return);
        return;
      }
    }
  }

  QString path_;
  QTimer timer_;
};

// Whether the save was refused or asked about naming the trap's target; a save dialog given a
// folder's name opens the folder instead, and asks nothing.
inline ::testing::AssertionResult refusedOrAskedNaming(const SaveTrap& trap, const QStringList& texts) {
  for (const QString& text : texts)
    if (text.contains(QString::fromStdString(trap.named))) return ::testing::AssertionSuccess();
  if (trap.what == "a folder") return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << trap.what << ": " << texts.join(" | ").toStdString();
}

}  // namespace platformtest

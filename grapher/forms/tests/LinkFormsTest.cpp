/*
 * Checks how a project and its graph files find each other again. The first half works the list of
 * a project's graphs, where rows can be marked for opening or deleted, and reads the outcome from
 * the model's flags after accept(). The second half lets a link whose path is gone search through
 * the real file dialog, with a finder that records the path in place of opening it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QTimer>
#include <fstream>

#include "testing/TempFolder.h"
#include "testing/ChooseFile.h"
#include "dialogs/DisplayText.h"
#include "forms/LinkForms.h"
#include "project/tests/RecordingMessages.h"

using namespace gradplot;

namespace {

TEST(ManageGraphsForm, DeletedRowsLeaveTheListAndTheOtherMarksStay) {
  grapher::ReEstablishDlg model({"a.gph", "b.gph", "c.gph", "d.gph"});
  RecordingMessages messages;
  ManageGraphsForm form(model, nullptr, &messages, "/data/valley.gpw");
  EXPECT_EQ(form.windowTitle(), "Project /data/valley.gpw");
  form.List()->item(2)->setCheckState(Qt::Checked);
  form.List()->item(3)->setCheckState(Qt::Checked);

  // Nothing selected: the message, and nothing changes.
  form.List()->clearSelection();
  form.DeleteButton()->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 708);
  EXPECT_EQ(form.List()->count(), 4);

  // Answering No to the question keeps every row.
  form.List()->item(0)->setSelected(true);
  form.List()->item(3)->setSelected(true);
  messages.answer = false;
  form.DeleteButton()->click();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "Really remove the references to selected graphs?");
  EXPECT_EQ(messages.shown[1].helpId, 709);
  EXPECT_EQ(form.List()->count(), 4);

  messages.answer = true;
  form.DeleteButton()->click();
  ASSERT_EQ(form.List()->count(), 2);
  // Row 1 is now c.gph, which was row 2 before a.gph and d.gph went, and its mark has moved along
  // with it.
  EXPECT_EQ(form.List()->item(1)->checkState(), Qt::Checked);
  form.accept();
  // A deleted link is never opened, whatever its mark was.
  EXPECT_EQ(model.OpenFlags(), (std::vector<bool>{false, false, true, false}));
  // Both flag lists keep the numbering of the four original links, so c.gph is still at place 2
  // here.
  EXPECT_EQ(model.DeleteFlags(), (std::vector<bool>{true, false, false, true}));
}

// Opens nothing but records which file it was asked to open.
struct RecordingFinder : QtLinkFinder {
  void* OpenDocument(const std::string& path) override {
    opened = path;
    return &opened;
  }
  std::string PathOf(const void*) override { return opened; }
  std::string opened;
};

TEST(QtLinkFinder, AMovedProjectIsFoundThroughTheFileDialogWithTheLinksTitleAndFilter) {
  QDir folder = testfolder::makeQDir();
  const std::string moved = platform::pathOf(folder.filePath(QStringLiteral("valley.gpw")));
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // dialog looks for it.
  std::ofstream(moved) << "x";
  QString title;
  QStringList filters;
  // Locate() blocks in the modal dialog, so the answer is queued beforehand and runs from the
  // dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    platformtest::chooseFile(*dialog, platform::displayPath(moved));  // the file dialog checks the chosen file
  });
  RecordingFinder finder;
  grapher::GraphToProjectLink link;
  link.SetOpener(&finder);
  link.SetPath("/gone/valley.gpw");
  EXPECT_EQ(link.Locate(), moved);
  EXPECT_EQ(finder.opened, moved);
  EXPECT_EQ(title, QStringLiteral("Find GradPlot Project File"));
  EXPECT_EQ(filters, QStringList{QStringLiteral("GradPlot Project Files (*.gpw)")});
}

}  // namespace

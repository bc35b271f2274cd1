#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "DisplayText.h"
#include "LinkForms.h"

using namespace gradplot;

namespace {

TEST(ManageGraphsForm, DeletedRowsLeaveTheListAndTheOtherMarksStay) {
  grapher::CReEstablishDlg model({"a.gph", "b.gph", "c.gph"});
  ManageGraphsForm form(model);
  EXPECT_FALSE(form.DeleteButton()->isEnabled());
  form.List()->item(2)->setCheckState(Qt::Checked);
  form.List()->setCurrentRow(0);
  form.DeleteButton()->click();
  ASSERT_EQ(form.List()->count(), 2);
  EXPECT_EQ(form.List()->item(1)->checkState(), Qt::Checked);
  form.accept();
  EXPECT_EQ(model.OpenFlags(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(model.DeleteFlags(), (std::vector<bool>{true, false, false}));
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
  QTemporaryDir folder;
  const std::string moved = platform::pathOf(folder.filePath(QStringLiteral("valley.gpw")));
  std::ofstream(moved) << "x";
  QString title;
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    dialog->selectFile(platform::displayPath(moved));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog checks the chosen file
  });
  RecordingFinder finder;
  grapher::CPersLinkPD link;
  link.SetOpener(&finder);
  link.SetPath("/gone/valley.gpw");
  EXPECT_EQ(link.Locate(), moved);
  EXPECT_EQ(finder.opened, moved);
  EXPECT_EQ(title, QStringLiteral("Find GradPlot Project File"));
  EXPECT_EQ(filters, QStringList{QStringLiteral("GradPlot Project Files (*.gpw)")});
}

}  // namespace

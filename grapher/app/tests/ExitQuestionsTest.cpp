// Exit with new graphs and a changed project asks about each graph first and about the project
// last, naming what No would discard of it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>

#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "graph/services/ShellServices.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SeriesCollection.h"

namespace {

using gradplottest::ModalReplies;
using gradplottest::WindowFixture;

TEST(GradPlotExit, TheProjectIsAskedAboutAfterItsGraphsNamingWhatNoDiscards) {
  const std::string projectFile = WindowFixture::makeProjectFile();
  ASSERT_FALSE(projectFile.empty());
  const gradplottest::FolderOfFileRemoved removed(projectFile);
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(projectFile)));
  grapher::ProjectDoc& project = *f.window.projects().front();
  constexpr int kGraphs = 3;
  for (int i = 0; i < kGraphs; ++i) ASSERT_TRUE(f.window.runPlotCommand(32774));
  project.GetInfo().classifications[1].push_back(std::make_unique<grapher::CClassInfo>());
  project.GetSampleGroups().push_back(std::make_unique<grapher::SamplesGroup>());
  project.GetInfo().seriesCollections[1].push_back(std::make_unique<grapher::CSeriesCollection>());
  project.SetModified();

  const QString projectQuestion = "Save changes to " + QFileInfo(QString::fromStdString(projectFile)).fileName() +
                                  "?\n\nNo discards the project's unsaved classifications, groups and series.";
  {
    // Cancel at the first question keeps everything open.
    ModalReplies answers(QDialogButtonBox::Cancel);
    f.window.close();
    ASSERT_EQ(answers.said.size(), 1);
    EXPECT_EQ(answers.said[0], "Save changes to Graph1?");
    EXPECT_EQ(f.window.graphs().size(), std::size_t(kGraphs));
  }
  {
    ModalReplies answers(QDialogButtonBox::No);
    f.window.close();
    ASSERT_EQ(answers.said.size(), kGraphs + 1) << answers.said.join('|').toStdString();
    for (int i = 0; i < kGraphs; ++i) EXPECT_EQ(answers.said[i], QString("Save changes to Graph%1?").arg(i + 1));
    EXPECT_EQ(answers.said.back().toStdString(), projectQuestion.toStdString());
  }
  EXPECT_TRUE(f.window.graphs().empty());
  EXPECT_TRUE(f.window.projects().empty());
}

}  // namespace

// The suite has one version: the about box, the progress box, the CON files the front-end
// writes and the engine's banner all show it.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/GradwinAboutBox.h"
#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "tests/ProcessRun.h"
#include "runui/ProgressWindow.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

// The search goes through nested widgets too, and the texts are copies, so they outlive a
// temporary widget.
QStringList labelTexts(const QWidget& widget) {
  QStringList texts;
  for (const QLabel* label : widget.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

TEST(VersionTest, EveryProgramAndFileShowsTheSameVersion) {
  const QString aboutPrefix = QStringLiteral("Gradix for Windows Version ");
  const QStringList about = labelTexts(AboutBox(nullptr, QString()));
  ASSERT_FALSE(about.isEmpty());
  ASSERT_TRUE(about.front().startsWith(aboutPrefix)) << about.front().toStdString();
  // The rest of the first label is the version, "1.0" in "Gradix for Windows Version 1.0". The
  // other places are compared with it and not with a number written here, so a new version needs
  // no change in this test.
  const std::string version = about.front().mid(aboutPrefix.size()).toStdString();
  ASSERT_FALSE(version.empty());

  const runui::ProgressWindow progress(nullptr, QStringLiteral("Analysis"), QStringLiteral("Working..."));
  EXPECT_TRUE(labelTexts(progress).contains(QString::fromStdString("Gradix for Windows " + version)));

  ProjectSettings project = examples::valleyBase();
  const std::string con = conFileText(project);
  EXPECT_EQ(con.substr(0, con.find('\n')), "    2 = GRADWIN " + version + " generated CON file");

  // Only the output is checked, not how the run ended. The line feed in the searched text keeps
  // "1.0" from matching a longer "1.01".
  const testprocess::Outcome engine = testprocess::run(GRADIX_PROGRAM, {}, "", testfolder::fresh().string());
  EXPECT_NE(engine.output.find(" Program GRADIX Version " + version + "\n"), std::string::npos) << engine.output;
}

}  // namespace
}  // namespace gradwin

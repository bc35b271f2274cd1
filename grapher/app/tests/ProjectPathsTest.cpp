// Projects opened or imported by a path relative to the current folder are kept by their full
// path, so that the next start, from any folder, reopens the last project; a last project that is
// gone is said.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>

#include "app/tests/WindowTestSupport.h"
#include "project/document/ProjectDoc.h"

namespace {

using gradplottest::ModalReplies;
using gradplottest::WindowFixture;

// The current folder for the life of the guard; the old one comes back at its end.
class CurrentFolder {
 public:
  explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
  ~CurrentFolder() { QDir::setCurrent(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  QString previous_;
};

// The path names an existing file by its full path.
::testing::AssertionResult namesInFull(const std::string& path, const QString& file) {
  const QFileInfo named(QString::fromStdString(path));
  if (!named.isAbsolute()) return ::testing::AssertionFailure() << path << " is relative";
  if (named.canonicalFilePath() != QFileInfo(file).canonicalFilePath())
    return ::testing::AssertionFailure() << path << " is not " << file.toStdString();
  return ::testing::AssertionSuccess();
}

TEST(GradPlotProjectPaths, RelativePathsAreKeptInFullAndTheNextStartReopensTheProject) {
  const std::string made = WindowFixture::makeProjectFile();
  const gradplottest::FolderOfFileRemoved removed(made);
  const QFileInfo projectFile(QString::fromStdString(made));
  ASSERT_TRUE(projectFile.isFile());
  const QDir runFolder = projectFile.dir();
  const QString parent = QFileInfo(runFolder.absolutePath()).absolutePath();
  const QString relativeProject = runFolder.dirName() + "/" + projectFile.fileName();
  std::string lastProject;
  {
    const CurrentFolder here(parent);
    WindowFixture f;
    ASSERT_TRUE(f.window.openFile(relativeProject));
    ASSERT_EQ(f.window.projects().size(), 1u);
    EXPECT_TRUE(namesInFull(f.window.projects().front()->GetPathName(), projectFile.filePath()));
    EXPECT_TRUE(namesInFull(f.recent.value(0).toStdString(), projectFile.filePath()));
    f.window.close();
    lastProject = f.options.lastProjectName;
    EXPECT_TRUE(namesInFull(lastProject, projectFile.filePath()));
  }
  {
    // An import of a CON file named relatively: the project, saved where the dialog proposes,
    // and the CON file it came from are known by their full paths.
    const CurrentFolder here(parent);
    WindowFixture f;
    ModalReplies answers(QDialogButtonBox::Ok);
    ASSERT_TRUE(f.window.newProject((runFolder.dirName() + "/run.con").toStdString()));
    EXPECT_EQ(answers.said, QStringList{"Save As"});
    ASSERT_EQ(f.window.projects().size(), 1u);
    const grapher::ProjectDoc& imported = *f.window.projects().front();
    EXPECT_TRUE(namesInFull(imported.GetPathName(), runFolder.filePath("run.gpw")));
    EXPECT_TRUE(namesInFull(imported.GetConFilePath(), runFolder.filePath("run.con")));
  }
  {
    // The next start, in another folder.
    WindowFixture f;
    const CurrentFolder here(f.folder.path());
    f.options.lastProjectName = lastProject;
    ModalReplies answers(QDialogButtonBox::Ok);
    f.window.reopenLastProject();
    ASSERT_EQ(f.window.projects().size(), 1u);
    EXPECT_TRUE(namesInFull(f.window.projects().front()->GetPathName(), projectFile.filePath()));
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join('|').toStdString();
  }
}

TEST(GradPlotProjectPaths, ALastProjectThatIsGoneIsSaid) {
  WindowFixture f;
  f.options.lastProjectName = f.folder.filePath("gone.gpw").toStdString();
  ModalReplies answers(QDialogButtonBox::Ok);
  f.window.reopenLastProject();
  EXPECT_TRUE(f.window.projects().empty());
  ASSERT_EQ(answers.said.size(), 1);
  EXPECT_TRUE(answers.said[0].contains("Cannot find the project")) << answers.said[0].toStdString();
  EXPECT_TRUE(answers.said[0].contains(f.folder.filePath("gone.gpw")));

  // Unless the options say not to reopen it.
  f.options.reopenLastProject = false;
  f.window.reopenLastProject();
  EXPECT_EQ(answers.said.size(), 1);
}

}  // namespace

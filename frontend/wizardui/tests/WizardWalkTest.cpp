// A project read from its CON file and paged through with Next only, as a user who only looks:
// every page shows what the project holds and stores it back unchanged.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "wizard/PageList.h"
#include "testing/QtTestApp.h"
#include "project/tests/ReaderServices.h"
#include "wizardui/WizardDialog.h"

namespace {

namespace fs = std::filesystem;
using namespace gradwin;

// A directory is listed in no fixed order; sorting keeps the runs and their failure messages the
// same everywhere.
std::vector<fs::path> exampleConFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(GRADWIN_CON_EXAMPLES_DIR))
    if (entry.path().extension() == ".con") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(WizardWalk, NextOnlyLeavesEveryExampleProjectUnchanged) {
  platformtest::qtApp();
  const auto files = exampleConFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const fs::path dir = examples::valleyFolder();
    // The copy stands beside the example's data files, where its bare file names are found, and
    // the original stays untouched.
    fs::copy_file(file, dir / file.filename());
    fakes::Services services;
    ProjectDocument doc(services.forDocument());
    doc.setPath(dir / file.filename());
    ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    // A copy, since the wizard writes into the document's own settings.
    ProjectSettings before = doc.settings();
    const std::string text = conFileText(before);

    wizardui::WizardDialog dialog(doc, {}, {});
    dialog.show();
    std::vector<int> visited{dialog.controller().current()};
    // Starting from the first page, up to 39 clicks; a project that needs more ends outside the
    // last page.
    while (dialog.controller().current() != wizard::kFinish && visited.size() < 40) {
      dialog.nextButton()->click();
      // A page that refuses what the project itself holds is a failure here, reported with its
      // message.
      ASSERT_NE(dialog.controller().current(), visited.back())
          << "stayed on page " << visited.back() << ": "
          << (services.boxes.shown.empty() ? "" : services.boxes.shown.back().text);
      visited.push_back(dialog.controller().current());
    }
    dialog.finishButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ProjectSettings after = doc.settings();
    // Compared as CON text, so a difference counts when it would change the saved file.
    EXPECT_EQ(conFileText(after), text);
  }
}

}  // namespace

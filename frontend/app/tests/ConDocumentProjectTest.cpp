// The shell over the project model: the bundled example opens with its summary, and the
// setup wizard started from the project view changes the record and the summary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "MainWindow.h"
#include "PageList.h"
#include "ProjectSource.h"
#include "ProjectView.h"
#include "ProjectWindows.h"
#include "WizardDialog.h"

namespace gradwin {
namespace {

void clickRadio(wizardui::WizardDialog& dialog, const QString& text) {
  for (QRadioButton* button : dialog.currentForm().findChildren<QRadioButton*>())
    if (button->text() == text) button->click();
}

TEST(ConDocumentProjectTest, TheExampleOpensAndTheWizardChangesItsSummary) {
  QTemporaryDir folder;
  AppSettings settings;
  MainWindow* shown = nullptr;
  const auto projects = makeProjectSource([&shown](const LogBox& box) { return shown->prompts().show(box); }, {});
  MainWindow window(settings, [&projects](const std::string& path) { return projects->open(path); },
                    folder.filePath("GradWin.ini"), folder.filePath("help"));
  shown = &window;
  window.show();
  ASSERT_TRUE(window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
  ProjectWindows& project = *window.projects().front();
  EXPECT_EQ(project.view().analysisField()->text(), "Partial CCA");
  EXPECT_EQ(project.view().pathField()->text(), "valley_species.dta");

  QTimer::singleShot(100, [] {
    auto* dialog = dynamic_cast<wizardui::WizardDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->nextButton()->click();
    dialog->nextButton()->click();
    ASSERT_EQ(dialog->controller().current(), wizard::kAnalysisType);
    clickRadio(*dialog, "DCCA");
    for (int i = 0; i < 30 && dialog->controller().current() != wizard::kFinish; ++i) dialog->nextButton()->click();
    dialog->finishButton()->click();
  });
  project.view().optionsButton()->click();
  EXPECT_EQ(project.project().summaryInput().analysisType, 8);
  EXPECT_EQ(project.view().analysisField()->text(), "Partial DCCA");
  EXPECT_EQ(project.view().optionList()->item(project.view().optionList()->count() - 1)->text(), "detrend by segments");
  EXPECT_TRUE(project.log().text().ends_with("] Settings changed\r\n"));
  EXPECT_TRUE(project.project().dirty());
}

}  // namespace
}  // namespace gradwin

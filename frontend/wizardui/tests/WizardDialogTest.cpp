// The wizard's window driven offscreen as a user would: a CCA of the bundled example and a
// DCA with detrending by segments set up and finished.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ExampleProjects.h"
#include "PageList.h"
#include "ReaderServices.h"
#include "WizardDialog.h"

// The system's font configuration keeps caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

using namespace gradwin;

class WizardWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "wizard_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) app_ = new QApplication(argc, argv);
  }

  // The control of the current page with the given text.
  template <typename Widget>
  static Widget* find(wizardui::WizardDialog& dialog, const QString& text) {
    for (Widget* w : dialog.currentForm().findChildren<Widget*>())
      if (w->text() == text) return w;
    ADD_FAILURE() << "no control " << text.toStdString() << " on page " << dialog.controller().current();
    return nullptr;
  }

  static void click(wizardui::WizardDialog& dialog, const QString& text) {
    if (auto* b = find<QRadioButton>(dialog, text)) b->click();
  }

  static void type(wizardui::WizardDialog& dialog, int fieldIndex, const QString& text) {
    const auto edits = dialog.currentForm().findChildren<QLineEdit*>();
    ASSERT_LT(fieldIndex, edits.size());
    edits[fieldIndex]->selectAll();
    QTest::keyClicks(edits[fieldIndex], text);
  }

  static void next(wizardui::WizardDialog& dialog, int expectedPage) {
    dialog.nextButton()->click();
    EXPECT_EQ(dialog.controller().current(), expectedPage);
  }

  static inline QApplication* app_ = nullptr;
};

TEST_F(WizardWindow, CcaOfTheExample) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  doc.setPath(examples::valleyFolder() / "valley.con");
  std::vector<int> helped;
  wizardui::WizardDialog dialog(doc, {}, [&helped](int context) { helped.push_back(context); });
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "GRADIX Options");
  dialog.helpButton()->click();
  EXPECT_EQ(helped, std::vector<int>{1232});
  EXPECT_FALSE(dialog.backButton()->isEnabled());

  click(dialog, "Species, environment and covariable data available");
  next(dialog, wizard::kDataFiles);
  type(dialog, 0, "valley_species.dta");
  type(dialog, 1, "valley_env.dta");
  type(dialog, 2, "valley_cov.dta");
  type(dialog, 4, "valley.sol");
  next(dialog, wizard::kAnalysisType);
  click(dialog, "CCA");
  next(dialog, wizard::kUnimodalScaling);
  click(dialog, "Hill's scaling (L^a) / (1 - L)");
  click(dialog, "Inter-sample distances");
  next(dialog, wizard::kTransform);
  click(dialog, "S&quare-root transformation");
  next(dialog, wizard::kEditChoices);

  const ProjectSettings& s = doc.settings();
  EXPECT_EQ(s.analysisType, 5);
  EXPECT_EQ(s.scalingCode, 9);
  EXPECT_EQ(s.transformation, 2);
  EXPECT_EQ(s.nSamples, 30);
  EXPECT_EQ(s.nEnv, 7);
  EXPECT_EQ(s.nCovar, 2);
  EXPECT_EQ(s.covarFile, "valley_cov.dta");
  EXPECT_TRUE(services.boxes.shown.empty()) << services.boxes.shown[0].text;

  // On through the forward-selection and permutation pages (their controls come later).
  next(dialog, wizard::kForwardSelection);
  next(dialog, wizard::kGlobalTest);
  for (int i = 0; i < 12 && dialog.controller().current() != wizard::kFinish; ++i) dialog.nextButton()->click();
  ASSERT_EQ(dialog.controller().current(), wizard::kFinish);
  dialog.finishButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(doc.validate(false, false));
}

TEST_F(WizardWindow, DcaWithSegmentsFinishes) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  doc.setPath(examples::valleyFolder() / "valley.con");
  wizardui::WizardDialog dialog(doc, {}, {});
  dialog.show();
  click(dialog, "Only species data available");
  next(dialog, wizard::kDataFiles);
  type(dialog, 0, "valley_species.dta");
  type(dialog, 4, "valley.sol");
  next(dialog, wizard::kAnalysisType);
  click(dialog, "DCA");
  next(dialog, wizard::kDetrending);
  next(dialog, wizard::kTransform);
  dialog.backButton()->click();
  EXPECT_EQ(dialog.controller().current(), wizard::kDetrending);
  next(dialog, wizard::kTransform);
  next(dialog, wizard::kEditChoices);
  next(dialog, wizard::kFinish);
  EXPECT_TRUE(dialog.finishButton()->isEnabled());
  EXPECT_FALSE(dialog.helpButton()->isEnabled());
  dialog.finishButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  const ProjectSettings& s = doc.settings();
  EXPECT_EQ(s.analysisType, 7);
  EXPECT_EQ(s.detrending, 1);
  EXPECT_EQ(s.scalingCode, 9);
  EXPECT_EQ(s.nSpecies, 32);
  EXPECT_TRUE(doc.validate(false, false));
}

}  // namespace

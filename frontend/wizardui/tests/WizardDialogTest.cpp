// The wizard's window driven offscreen as a user would: a CCA of the bundled example and a
// DCA with detrending by segments set up and finished.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWhatsThis>

#include "wizardui/AddItemsDialog.h"
#include "project/tests/ValleyProjects.h"
#include "help/HelpService.h"
#include "wizard/PageList.h"
#include "testing/ChooseFile.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"
#include "project/tests/ReaderServices.h"
#include "wizardui/WizardDialog.h"
#include "wizardui/WizardFiles.h"
#include "wizard/DataFilesPage.h"
#include "wizard/PermutationPages.h"
#include "wizard/DesignPages.h"
#include "wizard/ForwardSelectionPage.h"
#include "wizardui/PageForm.h"
#include "dialogue/ConDialogue.h"
#include <QFileDialog>
#include <map>
#include <QTimer>

namespace {

using namespace gradwin;

// The helpers look up widgets on the dialog's current page anew at each call, so a test can go on
// using them after the page has changed. They take the dialog as an argument because a test builds
// its own, over its own document and services. Those are declared before the dialog, which refers
// to them, and so are destroyed after it.
class WizardWindow : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is built; gtest calls this once, ahead
  // of the suite's first test.
  static void SetUpTestSuite() { platformtest::qtApp(); }

  // The control of the current page with the given text.
  template <typename Widget>
  static Widget* find(wizardui::WizardDialog& dialog, const QString& text) {
    // The whole text must match, with the '&' of an access key where the control has one:
    // "S&quare-root transformation" finds its button, the same text without the mark would not.
    // The first match wins.
    for (Widget* w : dialog.currentForm().findChildren<Widget*>())
      if (w->text() == text) return w;
    // ADD_FAILURE rather than a fatal assertion, since those return void and this function returns
    // a pointer. The test is marked as failed here and the caller gets null.
    ADD_FAILURE() << "no control " << text.toStdString() << " on page " << dialog.controller().current();
    return nullptr;
  }

  // A text that is not on the page has already been reported by find, so null is simply passed
  // over.
  static void click(wizardui::WizardDialog& dialog, const QString& text) {
    if (auto* b = find<QRadioButton>(dialog, text)) b->click();
  }

  // The index counts the line edits in the order findChildren gives them; it is not a control id.
  // On the data files page the tests use 0 for the species file, 1 for the environmental, 2 for
  // the covariable and 4 for the solution file.
  static void type(wizardui::WizardDialog& dialog, int fieldIndex, const QString& text) {
    const auto edits = dialog.currentForm().findChildren<QLineEdit*>();
    // Guards the indexing below. A fatal assertion in a helper leaves the helper, not the test
    // that called it.
    ASSERT_LT(fieldIndex, edits.size());
    // With the old text selected, the first key replaces it; otherwise the new name would be added
    // to whatever the field offered.
    edits[fieldIndex]->selectAll();
    QTest::keyClicks(edits[fieldIndex], text);
  }

  // A page that refuses its answers keeps the wizard where it was, so the number compared here
  // also tells a refusal from a step to a wrong page. The expectation is not fatal: the test goes
  // on from the page it has reached.
  static void next(wizardui::WizardDialog& dialog, int expectedPage) {
    dialog.nextButton()->click();
    EXPECT_EQ(dialog.controller().current(), expectedPage);
  }
};

// Follows the longest set of choices, with all three kinds of data, checking the page after the
// steps it sets up and then the settings the pages have stored in the document.
TEST_F(WizardWindow, CcaOfTheExample) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  // The data files are typed below as bare names, so the project is placed in the folder that
  // holds them.
  doc.setPath(examples::valleyFolder() / "valley.con");
  std::vector<int> helped;
  // The last argument is a pair of callbacks: the first receives the topic of the Help button and
  // of F1, the second that of a "What's This?" request, left empty here. The vector is captured by
  // reference and has to outlive the dialog.
  wizardui::WizardDialog dialog(doc, {}, {[&helped](int context) { helped.push_back(context); }, {}});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "GRADIX Options");
  dialog.helpButton()->click();
  EXPECT_EQ(helped, std::vector<int>{1232});
  // F1 shows the same topic, wherever the focus is.
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(helped, (std::vector<int>{1232, 1232}));
  // There is no page before the first one to go back to.
  EXPECT_FALSE(dialog.backButton()->isEnabled());

  click(dialog, "Species, environment and covariable data available");
  next(dialog, wizard::kDataFiles);
  type(dialog, 0, "valley_species.dta");
  // The first page has left two entries in the list. The Help button adds helped[2] and F1 with
  // the focus in a file field adds helped[3]: the two must agree with each other and differ from
  // the first page's 1232, since the topic follows the page.
  dialog.helpButton()->click();
  QTest::keyClick(dialog.currentForm().findChildren<QLineEdit*>().front(), Qt::Key_F1);
  // Fatal, because the next lines index up to helped[3].
  ASSERT_EQ(helped.size(), 4u);
  EXPECT_EQ(helped[3], helped[2]);
  EXPECT_NE(helped[2], 1232);
  type(dialog, 1, "valley_env.dta");
  type(dialog, 2, "valley_cov.dta");
  type(dialog, 4, "valley.sol");
  next(dialog, wizard::kAnalysisType);
  click(dialog, "CCA");
  next(dialog, wizard::kUnimodalScaling);
  // Two choices on one page, one for the scaling and one for the distances; the project keeps a
  // single scalingCode, checked below as 9.
  click(dialog, "Hill's scaling (L^a) / (1 - L)");
  click(dialog, "Inter-sample distances");
  next(dialog, wizard::kTransform);
  click(dialog, "S&quare-root transformation");
  next(dialog, wizard::kEditChoices);

  // The numbers of samples, environmental variables and covariables were not typed anywhere: 30, 7
  // and 2 come from the files named on the data files page. The covariable file's name is kept as
  // it was typed, without a folder.
  const ProjectSettings& s = doc.settings();
  EXPECT_EQ(s.analysisType, 5);
  EXPECT_EQ(s.scalingCode, 9);
  EXPECT_EQ(s.transformation, 2);
  EXPECT_EQ(s.nSamples, 30);
  EXPECT_EQ(s.nEnv, 7);
  EXPECT_EQ(s.nCovar, 2);
  EXPECT_EQ(s.covarFile, "valley_cov.dta");
  // The streamed part is evaluated only when the expectation fails, so shown[0] is not read from
  // an empty list.
  EXPECT_TRUE(services.boxes.shown.empty()) << services.boxes.shown[0].text;

  // On through the forward-selection page and a global test left undone.
  next(dialog, wizard::kForwardSelection);
  next(dialog, wizard::kGlobalTest);
  // The remaining pages are passed as they stand. The bound of 12 ends the loop if a page refuses
  // to let go, and the assertion after it then reports the page number.
  for (int i = 0; i < 12 && dialog.controller().current() != wizard::kFinish; ++i) dialog.nextButton()->click();
  ASSERT_EQ(dialog.controller().current(), wizard::kFinish);
  dialog.finishButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Being accepted is not enough: the settings left behind must also pass the document's own
  // check.
  EXPECT_TRUE(doc.validate(false, false));
}

// Each number field that an answer's range bounds holds the highest value of the dialogue's
// table whole, and a pasted text whole too, with the blanks and separators a spreadsheet copies:
// the field's check reads or names it, where a cut would leave another number.
TEST_F(WizardWindow, NumberFieldsHoldTheHighestValueTheEngineTakesAndWhatIsPasted) {
  namespace answers = engine::answers;
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  // One block of twelve samples, set directly so that the permutation pages have a design to work
  // on without data files. The block sizes add up to the number of samples.
  doc.settings().nSamples = 12;
  doc.settings().blockSizes = {12};
  wizardui::WizardDialog dialog(doc, {}, {});
  // The limits are taken from the engine's own table, so a limit that grows by a digit is tested
  // here without a change. Where an answer consists of two numbers, such as the seeds, the second
  // has its range in `second`.
  const struct {
    int page, field, largest;
  } fields[] = {
      {wizard::kForwardSelection, wizard::ForwardSelectionPage::kBestK, answers::kMostEnvironmental},
      {wizard::kForwardSelection, wizard::ForwardSelectionPage::kPermutations, answers::kPermutationCount.hi},
      {wizard::kGlobalTest, wizard::GlobalTestPage::kPermutations, answers::kPermutationCount.hi},
      {wizard::kPermType, wizard::PermTypePage::kSeed1, answers::kSeeds.hi},
      {wizard::kPermType, wizard::PermTypePage::kSeed2, answers::kSeeds.second.hi},
      {wizard::kSplitPlot1, wizard::SplitPlot1Page::kTake, answers::kTakeSkip.hi},
      {wizard::kSplitPlot1, wizard::SplitPlot1Page::kSkip, answers::kTakeSkip.second.hi},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE("page " + std::to_string(f.page) + ", field " + std::to_string(f.field));
    // Goes straight to the page, without Next, so the pages before it need no valid answers.
    dialog.showPage(f.page);
    QLineEdit* edit = nullptr;
    // The edits are told apart by control id, not by position. The ids belong to a page, so the
    // page has to be shown before its form is searched.
    for (QLineEdit* e : dialog.currentForm().findChildren<QLineEdit*>())
      if (wizardui::PageForm::controlIdAt(e) == f.field) edit = e;
    ASSERT_NE(edit, nullptr);
    const QString highest = QString::number(f.largest);
    // The bare number, the number between two no-break spaces (U+00A0) and one with a thousands
    // separator. The second is the longest for a given limit: a four-digit limit needs room for
    // six characters.
    for (const QString& pasted : {highest, QChar(0xA0) + highest + QChar(0xA0), QStringLiteral("1,000")}) {
      edit->clear();
      // insert() treats the text as a paste does, under the field's length limit and its
      // validator; setText() would pass over the validator and prove less.
      edit->insert(pasted);
      EXPECT_EQ(edit->text(), pasted);
    }
  }
}

// The caption's "?" and a click: the topic of the control, of the sheet's buttons, or 0.
TEST_F(WizardWindow, WhatsThisHelpOnControlsAndSheetButtons) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  std::vector<int> popups;
  // Only the second callback is given: these requests must reach the popup, not the Help button's
  // topic.
  wizardui::WizardDialog dialog(doc, {}, {{}, [&popups](int context) { popups.push_back(context); }});
  dialog.show();
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
  // sendEvent delivers the event before it returns and does not take ownership of it, so the event
  // can live on the stack and its topic is in the list when ask returns.
  auto ask = [](QWidget* widget) {
    QHelpEvent event(QEvent::WhatsThis, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
  };
  ask(find<QRadioButton>(dialog, "Species and covariable data available"));
  for (QPushButton* b : {dialog.backButton(), dialog.nextButton(), dialog.finishButton(), dialog.cancelButton(),
                         dialog.helpButton()})
    ask(b);
  ask(dialog.currentForm().findChildren<QGroupBox*>().front());  // a static without an entry
  // In the order asked: 1004 for the radio button, 1008 to 1011 for Back, Next, Finish and Cancel,
  // then 0 for Help and 0 for the group box. A control without a topic still calls the popup.
  EXPECT_EQ(popups, (std::vector<int>{1004, 1008, 1009, 1010, 1011, 0, 0}));

  // Drops the first page's topics, so the list holds just the two controls asked on this page. A
  // plain label can have a topic as well as a button.
  popups.clear();
  dialog.showPage(wizard::kAnalysisType);
  ask(find<QLabel>(dialog, "Response Models"));
  ask(find<QRadioButton>(dialog, "hDCCA"));
  EXPECT_EQ(popups, (std::vector<int>{1012, 1027}));
}

// Shift+F1 and clicks as the system delivers them, to the window before the widget: the click
// pops up the control's topic instead of the control acting and ends the mode, so the next acts.
TEST_F(WizardWindow, ContextHelpTakesOneRealClickInsteadOfTheControlsAction) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  std::vector<int> popups;
  wizardui::WizardDialog dialog(doc, {}, {{}, [&popups](int context) { popups.push_back(context); }});
  dialog.show();
  // The key and the clicks go through the window, so it has to be on the screen, offscreen
  // platform or not, before they are sent.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QRadioButton* choice = find<QRadioButton>(dialog, "Species and covariable data available");
  // If the choice were checked from the start, the checks after the first click would show
  // nothing.
  ASSERT_FALSE(choice->isChecked());
  platformtest::keyThroughWindow(dialog, Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
  platformtest::clickThroughWindow(*choice);
  // One topic, no change of the button and the mode over: the click was used up by the help.
  EXPECT_EQ(popups, std::vector<int>{1004});
  EXPECT_FALSE(choice->isChecked());
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  // The same click on the same button, now outside the mode: it checks the button and leaves the
  // list of topics at one entry.
  platformtest::clickThroughWindow(*choice);
  EXPECT_TRUE(choice->isChecked());
  EXPECT_EQ(popups, std::vector<int>{1004});
}

TEST_F(WizardWindow, AddItemsStaysOpenOnABadWeightAndAnswersWhatsThis) {
  fakes::Services services;
  // The number of an item counts from 0 while its label counts from 1, so "[  5]" carries 4. The
  // items start unselected as far as the test is concerned, with a weight of 0.1.
  wizard::AddItems model({{0, "[  1]    site1"}, {4, "[  5]    site5"}}, 0.1f);
  std::vector<int> popups;
  // The callback is what OK asks: false keeps the dialog open, true lets it be accepted. The
  // dialog and the callback work on the same model, so what was entered is there to be checked.
  wizardui::AddItemsDialog dialog(model, [&] { return model.ok(&services.boxes); }, {{}, [&](int c) { popups.push_back(c); }});
  dialog.show();
  QHelpEvent event(QEvent::WhatsThis, QPoint(2, 2), dialog.itemList()->mapToGlobal(QPoint(2, 2)));
  // A list widget is a scroll area, whose mouse and help events arrive at its viewport, so the
  // event is sent there and not to the list itself.
  QApplication::sendEvent(dialog.itemList()->viewport(), &event);
  EXPECT_EQ(popups, std::vector<int>{1100});
  // Row 1 is the second item, the one that carries 4; chosen() below gives the carried number, not
  // the row.
  dialog.itemList()->item(1)->setSelected(true);
  dialog.weightEdit()->selectAll();
  QTest::keyClicks(dialog.weightEdit(), "0.001");
  QPushButton* ok = nullptr;
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_TRUE(dialog.isVisible());
  // 0.001 lies under the lower limit of 0.011, so the model shows its message and the dialog
  // stays.
  EXPECT_EQ(services.boxes.shown.back().text, "The value is not in range\r\n 0.011 to 100");
  // Selects the refused 0.001 so that the 3 replaces it; typed after it, the text would read
  // 0.0013.
  dialog.weightEdit()->selectAll();
  QTest::keyClicks(dialog.weightEdit(), "3");
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(model.chosen(), std::vector<int>{4});
  // 3 has an exact float value, so a plain comparison will do.
  EXPECT_EQ(model.weight(), 3.0f);
}

TEST_F(WizardWindow, PopupsGoThroughTheHelpService) {
  fakes::Services services;
  // The service is given a folder without this help, so a topic that is asked for can end only in
  // the service's own text for missing information.
  platform::HelpService service(std::filesystem::path(::testing::TempDir()) / "no_wizard_help", "Help");
  const wizardui::WizardHelp help = wizardui::helpThrough(service, &services.boxes);
  // Topic 0 stands for a control without an entry: it is answered by a message box, and the
  // service does not even make its window.
  help.popup(0);
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].text, wizardui::kNoInformation);
  EXPECT_EQ(service.window(), nullptr);
  // A real topic number goes to the service, which opens its window although it finds no text for
  // it; the message boxes are not involved.
  help.popup(1004);
  ASSERT_NE(service.window(), nullptr);
  EXPECT_EQ(service.window()->shownText(), platform::kNoHelpInformation);
  service.quit();
}

// Takes the shorter way of a project with species data alone: detrending in place of the scaling
// page, and no forward selection or tests.
TEST_F(WizardWindow, DcaWithSegmentsFinishes) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  doc.setPath(examples::valleyFolder() / "valley.con");
  std::vector<int> helped;
  wizardui::WizardDialog dialog(doc, {}, {[&helped](int context) { helped.push_back(context); }, {}});
  dialog.show();
  click(dialog, "Only species data available");
  next(dialog, wizard::kDataFiles);
  type(dialog, 0, "valley_species.dta");
  // The solution file is still field 4: the fields for the other two kinds of data keep their
  // places even when the choice leaves them unused.
  type(dialog, 4, "valley.sol");
  next(dialog, wizard::kAnalysisType);
  click(dialog, "DCA");
  next(dialog, wizard::kDetrending);
  next(dialog, wizard::kTransform);
  // Going back must return to the page that was really shown before this one, and Next must then
  // pass it again with the answer it holds.
  dialog.backButton()->click();
  EXPECT_EQ(dialog.controller().current(), wizard::kDetrending);
  next(dialog, wizard::kTransform);
  next(dialog, wizard::kEditChoices);
  // With no environmental data there is nothing to select or test, so the wizard goes from the
  // editing choices directly to its last page.
  next(dialog, wizard::kFinish);
  EXPECT_TRUE(dialog.finishButton()->isEnabled());
  // The last page has its topic too, by its Help and by F1.
  ASSERT_TRUE(dialog.helpButton()->isEnabled());
  helped.clear();
  dialog.helpButton()->click();
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(helped, (std::vector<int>{1239, 1239}));
  dialog.finishButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  const ProjectSettings& s = doc.settings();
  // Detrending and scaling were left as the wizard offers them, so 1 and 9 are its own choices for
  // a DCA; the 32 species were counted from the file.
  EXPECT_EQ(s.analysisType, 7);
  EXPECT_EQ(s.detrending, 1);
  EXPECT_EQ(s.scalingCode, 9);
  EXPECT_EQ(s.nSpecies, 32);
  EXPECT_TRUE(doc.validate(false, false));
}

// Enter goes to the page's default button, wherever the focus is: Next on the pages, Finish on
// the last one (even with the focus on Cancel), and never a page's Browse button.
TEST_F(WizardWindow, EnterPressesNextOrFinishAndNeverBrowse) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  doc.setPath(examples::valleyFolder() / "valley.con");
  int browsed = 0;
  // Counts the requests and answers with an empty name, as a file dialog does when it is
  // cancelled.
  wizardui::WizardDialog dialog(doc, [&browsed](int, const QString&) { ++browsed; return QString(); }, {});
  dialog.show();
  click(dialog, "Only species data available");
  // A radio button has no use for Return and leaves it to the dialog, which presses its default
  // button.
  QTest::keyClick(find<QRadioButton>(dialog, "Only species data available"), Qt::Key_Return);
  ASSERT_EQ(dialog.controller().current(), wizard::kDataFiles);
  type(dialog, 0, "valley_species.dta");
  type(dialog, 4, "valley.sol");
  auto* species = dialog.currentForm().findChildren<QLineEdit*>()[0];
  species->setFocus();
  QTest::keyClick(species, Qt::Key_Return);
  // Push buttons in a QDialog can take over Enter by themselves when the focus is near them, so a
  // Browse button next to the field is the likely one to go wrong.
  EXPECT_EQ(browsed, 0);
  EXPECT_EQ(dialog.controller().current(), wizard::kAnalysisType);
  click(dialog, "DCA");
  // Four clicks are needed: detrending, transformation, editing choices, last page. The bound of 6
  // leaves some room and still ends the loop if a page refuses.
  for (int i = 0; i < 6 && dialog.controller().current() != wizard::kFinish; ++i) dialog.nextButton()->click();
  ASSERT_EQ(dialog.controller().current(), wizard::kFinish);
  EXPECT_TRUE(dialog.finishButton()->isDefault());
  EXPECT_FALSE(dialog.nextButton()->isDefault());
  // A button that has the focus would normally take Enter itself. Had Cancel done so, the result
  // would be Rejected.
  dialog.cancelButton()->setFocus();
  QTest::keyClick(dialog.cancelButton(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Each Browse button's dialog: its title, its filter, open or save, and the project's folder.
TEST_F(WizardWindow, BrowseDialogsHaveTheirTitlesFiltersAndTheProjectsFolder) {
  const auto folder = examples::valleyFolder();
  // `current` is the name already in the field and may be empty; `firstFilter` is compared with
  // the first entry of the dialog's filter list, so further filters are left open.
  const struct {
    int button;
    QString current;
    const char* title;
    const char* firstFilter;
    QFileDialog::AcceptMode mode;
  } cases[] = {
      {wizard::DataFilesPage::kBrowseSpecies, "", "Primary data file", "Data Files (*.dta *.dat *.spe *.cep *.env)",
       QFileDialog::AcceptOpen},
      {wizard::DataFilesPage::kBrowseCovar, "valley_cov.dta", "Covariables data file",
       "Data Files (*.cov *.dta *.dat *.env *.spe)", QFileDialog::AcceptOpen},
      {wizard::DataFilesPage::kBrowseSolution, "new.sol", "GRADIX Solution File", "Solution Files (*.sol)",
       QFileDialog::AcceptSave},
      {wizard::PermTypePage::kBrowse, "", "Select file with permutations", "Permutation File (*.per)",
       QFileDialog::AcceptOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    bool seen = false;
    // chooseWizardFile does not return until its dialog is closed, so the checks are queued first
    // and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // Leaves the lambda only; `seen` then stays false and is reported after the call.
      ASSERT_NE(dialog, nullptr);
      seen = true;
      EXPECT_EQ(dialog->windowTitle(), c.title);
      EXPECT_EQ(dialog->nameFilters().value(0), c.firstFilter);
      EXPECT_EQ(dialog->acceptMode(), c.mode);
      // The expected folder has its links resolved, since the dialog may give the real path of a
      // temporary folder that is reached through a link.
      EXPECT_EQ(std::filesystem::path(dialog->directory().absolutePath().toStdString()),
                std::filesystem::weakly_canonical(folder));
      // Closes the dialog, which lets the call return; a cancelled choice comes back as an empty
      // name.
      dialog->reject();
    });
    EXPECT_TRUE(wizardui::chooseWizardFile(nullptr, c.button, c.current, folder, {}).isEmpty());
    EXPECT_TRUE(seen);
  }
}

// The SOL file's save dialog asks again for a name the program refuses (a file of an open
// project), before anything asks whether it is to be replaced, and takes the next one.
TEST_F(WizardWindow, TheSolutionFileDialogAsksAgainForARefusedName) {
  const auto folder = examples::valleyFolder();
  const QString species = QString::fromStdString((folder / "valley_species.dta").string());
  const QString chosen = QString::fromStdString((folder / "new.sol").string());
  // The names to be entered, in order: an existing data file, which the check refuses, then a new
  // one, which it lets through.
  QStringList typed{species, chosen};
  std::vector<std::string> refused;
  int otherWindows = 0;  // a question about replacing a file, answered No
  // A repeating timer, because the dialog has to be answered more than once within a single call.
  // It fires inside the modal event loops.
  QTimer dialogs;
  QObject::connect(&dialogs, &QTimer::timeout, [&typed, &otherWindows] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
      // Any other modal dialog is counted and closed at once, so an unexpected question makes the
      // test fail instead of holding it up.
      if (auto* other = qobject_cast<QDialog*>(modal)) {
        ++otherWindows;
        other->reject();
      }
      return;
    }
    // With both names used, a further request is cancelled; the call then returns an empty name,
    // which the comparison below reports.
    if (typed.isEmpty()) dialog->reject();
    else platformtest::chooseFile(*dialog, typed.takeFirst());
  });
  dialogs.start(10);
  const QString result = wizardui::chooseWizardFile(nullptr, wizard::DataFilesPage::kBrowseSolution, "valley.sol", folder,
                                                    [&refused](const std::string& path) {
                                                      // Records each name it is asked about, refused or
                                                      // not; true means refused.
                                                      refused.push_back(path);
                                                      return path.ends_with("valley_species.dta");
                                                    });
  EXPECT_EQ(result, chosen);
  // Two questions, in the order typed: the refused name was not asked twice and the accepted one
  // was not let through unchecked.
  EXPECT_EQ(refused, (std::vector<std::string>{species.toStdString(), chosen.toStdString()}));
  EXPECT_TRUE(typed.isEmpty());
  // The species file exists, so a replace question asked before the check would have shown up
  // here.
  EXPECT_EQ(otherWindows, 0);
}

// The access key of a text ('\0' when it has none).
QChar accessKey(const QString& text) {
  // Stops one character early, so a '&' at the end has no key. A doubled '&&' is a literal
  // ampersand and is skipped as a pair: "A && &B" gives 'b'. Lower case makes "&N" and "&n" the
  // same key, as they are on the keyboard.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

TEST_F(WizardWindow, EveryPagesAccessKeysAreUniqueAndLeaveTheButtonsTheirs) {
  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  wizardui::WizardDialog dialog(doc, {}, {});
  dialog.show();
  std::map<QChar, QString> sheet;
  // Keyed by access key, so two buttons with the same key would leave one entry and the count
  // below would be short.
  for (QPushButton* b : {dialog.backButton(), dialog.nextButton(), dialog.finishButton(), dialog.cancelButton(),
                         dialog.helpButton()})
    if (const QChar key = accessKey(b->text()); !key.isNull()) sheet[key] = b->text();
  EXPECT_EQ(sheet.size(), 4u);  // Back, Next, Finish, Help; Cancel is Escape
  for (const wizard::PageInfo& info : wizard::kPageList) {
    SCOPED_TRACE(info.title);
    dialog.showPage(info.id);
    // Starts from the sheet's keys, since these buttons stay visible beside each page: a page's
    // control may clash with them as well as with its neighbours.
    std::map<QChar, QString> keys = sheet;
    std::vector<QString> texts;
    for (QAbstractButton* b : dialog.currentForm().findChildren<QAbstractButton*>()) texts.push_back(b->text());
    for (QGroupBox* g : dialog.currentForm().findChildren<QGroupBox*>()) texts.push_back(g->title());
    // A label's '&' makes a shortcut only when the label has a buddy to pass the focus to; without
    // one the text cannot clash.
    for (QLabel* l : dialog.currentForm().findChildren<QLabel*>())
      if (l->buddy()) texts.push_back(l->text());
    for (const QString& text : texts) {
      const QChar key = accessKey(text);
      if (key.isNull()) continue;
      // emplace keeps the entry that is already there, so on a clash `at` points to the earlier
      // text and the message names both.
      const auto [at, added] = keys.emplace(key, text);
      EXPECT_TRUE(added) << text.toStdString() << " clashes with " << at->second.toStdString();
    }
  }
}

}  // namespace

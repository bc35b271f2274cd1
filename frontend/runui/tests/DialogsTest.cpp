// The step, report and summary dialogs driven as a user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWhatsThis>

#include "project/tests/FakeServices.h"
#include "runui/ProgressWindow.h"
#include "testing/QtTestApp.h"
#include "runui/SelectionStepDialog.h"
#include "run/SelectionSummary.h"
#include "runui/SelectionSummaryDialog.h"
#include "runui/TestReportDialog.h"

namespace {

using namespace gradwin;

// Two variables are still open, Hayfield (0.2) and Moisture (0.41). The third, pH, has a fit of
// 0.0 and a P-value, and the dialog shows it in the selected list.
run::SelectionStep twoCandidates(bool tests) {
  run::SelectionStep s;
  s.tests = tests;
  s.candidates = {{4, 0.2, "Hayf", "ield", run::kUntested}, {1, 0.41, "Mois", "ture", run::kUntested},
                  {3, 0.0, "pH  ", "    ", 0.01}};
  // These are positions in candidates counted from 1, not variable numbers: position 2 is
  // Moisture, variable 1, which therefore heads the list.
  s.ranking = {2, 1, 3};
  s.displayThreshold = 0.00001;
  return s;
}

// The topics that the dialog's "What's this" pops up.
struct Popups {
  std::vector<int> shown;
  runui::DialogHelp help() {
    // The lambda captures this, so a Popups has to outlive the dialog that uses its help.
    return {{}, [this](int topic) { shown.push_back(topic); }};
  }
};

// The caption's "?", then a click on the control: the click asks for help and does nothing else.
void whatsThisClick(QWidget& dialog, QWidget* control) {
  if (!dialog.isVisible()) {
    dialog.show();
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  QWhatsThis::enterWhatsThisMode();
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
  // The click must end the mode even when the control has no topic.
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
}

// Gives the first child of this type whose text matches exactly. A miss records a test failure and
// gives null.
template <class Widget>
Widget* withText(QWidget& dialog, const QString& text) {
  for (Widget* w : dialog.findChildren<Widget*>())
    if (w->text() == text) return w;
  ADD_FAILURE() << "no widget " << text.toStdString();
  return nullptr;
}

// The sign of the answer carries the choice: the variable's number includes it, the negative
// number tests it, and 0 stops the selection.
TEST(SelectionStepDialog, IncludesTestsOrStopsWithTheChosenCandidate) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  int remembered = run::kNoRememberedItem;
  run::SelectionStepModel model(twoCandidates(true), remembered);
  runui::SelectionStepDialog include(nullptr, model, boxes, {});
  ASSERT_EQ(include.candidateList()->topLevelItemCount(), 2);
  EXPECT_EQ(include.candidateList()->topLevelItem(0)->text(0), "[  2] Moisture");
  // The P-value 0.01 shows in brackets with four decimals.
  EXPECT_EQ(include.selectedList()->topLevelItem(0)->text(1), "(0.0100)");
  // Row 1 is Hayfield, ranked second, so including it must answer with its variable number 4 and
  // not with its row or position.
  include.candidateList()->setCurrentItem(include.candidateList()->topLevelItem(1));
  include.includeButton()->click();
  EXPECT_EQ(include.result(), QDialog::Accepted);
  EXPECT_EQ(include.answer(), 4);

  runui::SelectionStepDialog test(nullptr, model, boxes, {});
  // A new dialog starts on the best candidate, Moisture, so testing variable 1 answers -1.
  test.testButton()->click();
  EXPECT_EQ(test.answer(), -1);
  runui::SelectionStepDialog stop(nullptr, model, boxes, {});
  stop.reject();  // Escape
  EXPECT_EQ(stop.answer(), 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(SelectionStepDialog, WithoutASelectionTheButtonsComplainAndTheDialogStaysOpen) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  int remembered = run::kNoRememberedItem;
  run::SelectionStepModel model(twoCandidates(false), remembered);
  runui::SelectionStepDialog dialog(nullptr, model, boxes, {});
  EXPECT_FALSE(dialog.testButton()->isEnabled());
  // The dialog has to be on screen first, or isVisible below could not tell that the click left it
  // open.
  dialog.show();
  // Removes the initial selection on the best candidate, so that Include has nothing to take.
  dialog.candidateList()->clearSelection();
  dialog.includeButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "[1901]\r\nNo variable selected in the list-box");
  EXPECT_EQ(boxes.shown[0].help, 3140);
}

TEST(SelectionStepDialog, WhatsThisOnAControlPopsUpItsTopic) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  int remembered = run::kNoRememberedItem;
  run::SelectionStepModel model(twoCandidates(true), remembered);
  Popups popups;
  runui::SelectionStepDialog dialog(nullptr, model, boxes, popups.help());
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
  whatsThisClick(dialog, dialog.includeButton());
  // A tree widget receives mouse clicks on its viewport, so the topic has to be found from that
  // child and not only from the list itself.
  whatsThisClick(dialog, dialog.candidateList()->viewport());
  whatsThisClick(dialog, withText<QLabel>(dialog, "of"));  // a static without an id
  EXPECT_EQ(popups.shown, (std::vector<int>{1195, 1193, 0}));
  EXPECT_TRUE(dialog.isVisible());
  // Asks for the selected list's topic directly, without a click.
  EXPECT_EQ(dialog.whatsThisContext(dialog.selectedList()), 1194);
}

TEST(TestReportDialog, ShowsTheFourValues) {
  platformtest::qtApp();
  runui::TestReportDialog dialog(nullptr, run::testReportText({0.002, "Mois", "ture", 1520.25, 199}), {});
  // The values come in row order, while the input starts with the P-value. F gets three decimals
  // and P four.
  EXPECT_EQ(dialog.values(), (QStringList{"Moisture", "199", "1520.250", "0.0020"}));
}

TEST(TestReportDialog, ATestThatCouldNotBeDoneShowsWhyInPlaceOfNumbers) {
  platformtest::qtApp();
  // P and F of -1.0 with the last field at 1 describe a refused test. Both numbers show as none,
  // yet the name and the count of 0 remain.
  runui::TestReportDialog dialog(nullptr, run::testReportText({-1.0, "Mois", "ture", -1.0, 0, 1}), {});
  EXPECT_EQ(dialog.values(), (QStringList{"Moisture", "0", "none", "none"}));
  EXPECT_NE(withText<QLabel>(dialog, "The test cannot be done: no residual degrees of freedom."), nullptr);
}

TEST(TestReportDialog, WhatsThisOnAValueOrItsLabelPopsUpTheirTopic) {
  platformtest::qtApp();
  Popups popups;
  runui::TestReportDialog dialog(nullptr, run::testReportText({0.002, "Mois", "ture", 1520.25, 199}), popups.help());
  whatsThisClick(dialog, withText<QLabel>(dialog, "0.0020"));
  whatsThisClick(dialog, withText<QLabel>(dialog, "P-value estimate: "));
  whatsThisClick(dialog, withText<QPushButton>(dialog, "OK"));
  // The value (id 104) and its label (id 204) lead to the same topic. OK gives its own, and the
  // window stays open because that click never reaches the button's action.
  EXPECT_EQ(popups.shown, (std::vector<int>{1201, 1201, 1202}));
  EXPECT_TRUE(dialog.isVisible());
}

// A variable's name and the engine's progress text may hold anything the data files did: each
// place shows it as plain text, never as markup.
TEST(RunDialogs, FileTextShowsAsPlainText) {
  platformtest::qtApp();
  const QString markup = "<b>x</b>";
  // The two halves make up the whole markup text only once they are joined.
  runui::TestReportDialog report(nullptr, run::testReportText({0.002, "<b>x", "</b>", 1520.25, 199}), {});
  runui::ProgressWindow progress(nullptr, "RUNNING GRADIX", markup);
  for (QWidget* place : std::initializer_list<QWidget*>{&report, &progress}) {
    QLabel* shown = withText<QLabel>(*place, markup);
    ASSERT_NE(shown, nullptr) << place->metaObject()->className();
    // text() returns the raw string in either format, so finding the label proves little. Under
    // QLabel's default automatic format this string would be drawn as bold text.
    EXPECT_EQ(shown->textFormat(), Qt::PlainText) << place->metaObject()->className();
  }
}

TEST(SelectionSummaryDialog, ShowsBothTablesAndCopiesThemToTheClipboard) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  run::SelectionLog log;
  // Moisture has the larger effect but comes second here, so finding it in the first row shows
  // that the dialog orders the rows itself.
  log.marginal = {{"pH", 3, 0.38}, {"Moisture", 1, 0.41}};
  log.conditional = {{1, 0.41, 0.005, std::nullopt}};
  runui::SelectionSummaryDialog dialog(nullptr, log, true, boxes, {});
  EXPECT_EQ(dialog.marginalList()->topLevelItem(0)->text(0), "Moisture");
  // With tests on, the table has P and F columns besides the name, number and effect.
  EXPECT_EQ(dialog.conditionalList()->columnCount(), 5);
  // An F value missing from the log shows as a question mark, not as 0.
  EXPECT_EQ(dialog.conditionalList()->topLevelItem(0)->text(4), "?");
  dialog.copyButton()->click();
  // The clipboard must hold exactly what summaryClipboardText makes of the same log.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), run::summaryClipboardText(log, true));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, run::kClipboardNote);
  EXPECT_EQ(boxes.shown[0].help, 3142);
}

TEST(SelectionSummaryDialog, WhatsThisOnAControlPopsUpItsTopic) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  run::SelectionLog log;
  log.marginal = {{"Moisture", 1, 0.41}};
  log.conditional = {{1, 0.41, 0.005, 12.5}};
  Popups popups;
  runui::SelectionSummaryDialog dialog(nullptr, log, true, boxes, popups.help());
  whatsThisClick(dialog, dialog.conditionalList()->viewport());
  // The group box around a table has to give the table's own topic.
  whatsThisClick(dialog, qobject_cast<QGroupBox*>(dialog.marginalList()->parentWidget()));  // its frame
  whatsThisClick(dialog, dialog.copyButton());
  whatsThisClick(dialog, withText<QPushButton>(dialog, "Help"));
  EXPECT_EQ(popups.shown, (std::vector<int>{1205, 1204, 1207, 1208}));
  EXPECT_TRUE(boxes.shown.empty());  // the click on Copy did not copy
}

}  // namespace

namespace {

// The progress box shows a text longer than its first width whole, and Escape leaves it up:
// only the run that opened it takes it away.
TEST(ProgressWindow, ShowsTheWholeTextAndIgnoresEscape) {
  platformtest::qtApp();
  runui::ProgressWindow box(nullptr, "RUNNING GRADIX", "Working ...");
  box.show();
  const QString text = "Monte Carlo permutation test: permutation 1000";
  box.setText(text);
  // Lets the pending layout work run, so that the sizes measured below are those after setText.
  QApplication::processEvents();
  QLabel* shown = nullptr;
  for (QLabel* label : box.findChildren<QLabel*>())
    if (label->text() == text) shown = label;
  ASSERT_NE(shown, nullptr);
  EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(text));
  // A label wide enough for its text could still be cut off by the window, so its rectangle is
  // mapped to the box and must lie wholly inside.
  EXPECT_TRUE(box.rect().contains(QRect(shown->mapTo(&box, QPoint(0, 0)), shown->size())));

  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_TRUE(box.isVisible());
  box.hide();
}

}  // namespace

// The step, report and summary dialogs driven as a user drives them.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTreeWidget>

#include "FakeServices.h"
#include "QtTestApp.h"
#include "SelectionStepDialog.h"
#include "SelectionSummary.h"
#include "SelectionSummaryDialog.h"
#include "TestReportDialog.h"

namespace {

using namespace gradwin;

run::SelectionStep twoCandidates(bool tests) {
  run::SelectionStep s;
  s.tests = tests;
  s.candidates = {{4, 0.2, "Hayf", "ield", run::kUntested}, {1, 0.41, "Mois", "ture", run::kUntested},
                  {3, 0.0, "pH  ", "    ", 0.01}};
  s.ranking = {2, 1, 3};
  s.displayThreshold = 0.00001;
  return s;
}

TEST(SelectionStepDialog, IncludesTestsOrStopsWithTheChosenCandidate) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  int remembered = run::kNoRememberedItem;
  run::SelectionStepModel model(twoCandidates(true), remembered);
  runui::SelectionStepDialog include(nullptr, model, boxes, {});
  ASSERT_EQ(include.candidateList()->topLevelItemCount(), 2);
  EXPECT_EQ(include.candidateList()->topLevelItem(0)->text(0), "[  2] Moisture");
  EXPECT_EQ(include.selectedList()->topLevelItem(0)->text(1), "(0.0100)");
  include.candidateList()->setCurrentItem(include.candidateList()->topLevelItem(1));
  include.includeButton()->click();
  EXPECT_EQ(include.result(), QDialog::Accepted);
  EXPECT_EQ(include.answer(), 4);

  runui::SelectionStepDialog test(nullptr, model, boxes, {});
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
  dialog.show();
  dialog.candidateList()->clearSelection();
  dialog.includeButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "[1901]\r\nNo variable selected in the list-box");
  EXPECT_EQ(boxes.shown[0].help, 3140);
}

TEST(TestReportDialog, ShowsTheFourValues) {
  platformtest::qtApp();
  runui::TestReportDialog dialog(nullptr, run::testReportText({0.002, "Mois", "ture", 1520.25, 199}), {});
  EXPECT_EQ(dialog.values(), (QStringList{"Moisture", "199", "1520.250", "0.0020"}));
}

TEST(SelectionSummaryDialog, ShowsBothTablesAndCopiesThemToTheClipboard) {
  platformtest::qtApp();
  fakes::RecordingBoxes boxes;
  run::SelectionLog log;
  log.marginal = {{"pH", 3, 0.38}, {"Moisture", 1, 0.41}};
  log.conditional = {{1, 0.41, 0.005, std::nullopt}};
  runui::SelectionSummaryDialog dialog(nullptr, log, true, boxes, {});
  EXPECT_EQ(dialog.marginalList()->topLevelItem(0)->text(0), "Moisture");
  EXPECT_EQ(dialog.conditionalList()->columnCount(), 5);
  EXPECT_EQ(dialog.conditionalList()->topLevelItem(0)->text(4), "?");
  dialog.copyButton()->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), run::summaryClipboardText(log, true));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, run::kClipboardNote);
  EXPECT_EQ(boxes.shown[0].help, 3142);
}

}  // namespace

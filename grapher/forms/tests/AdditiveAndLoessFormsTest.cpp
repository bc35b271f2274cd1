/*
 * Runs the model summary, option, contour level and binomial total forms against small data sets
 * built in memory. The summary tests fit a model first, since the forms show its results, and read
 * the clipboard back after Copy. The others enter a bad value, check that the form stays open with
 * one message, then correct it or give up and look at what was stored. RecordingMessages collects
 * the messages in order.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <deque>
#include <optional>

#include "forms/BinomialTotalForm.h"
#include "forms/Clipboard.h"
#include "forms/ContourLevelsForm.h"
#include "forms/GamSummaryForm.h"
#include "forms/LoessSummaryForm.h"
#include "forms/settings/ModelOptionsSheet.h"
#include "graph/document/Diagram.h"
#include "models/gam/GamModel.h"
#include "models/loess/LoessModel.h"
#include "project/imports/DataFile.h"
#include "project/imports/DataTable.h"
#include "project/lists/InteractionList.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"

using namespace gradplot;

namespace {

// A bell-shaped response with a small ripple over 30 points. The axis runs from 0 to 29/3 in steps
// of a third; at i = 15, x is 5 and y is about 2.02, close to the peak.
struct Curve {
  Curve() {
    std::vector<float> x, y;
    for (int i = 0; i < 30; ++i) {
      x.push_back(static_cast<float>(i) / 3);
      y.push_back(static_cast<float>(2 * std::exp(-(x.back() - 5) * (x.back() - 5) / 4) + 0.25 * std::sin(i * 2.1)));
    }
    grapher::CVarFloat response("Carex", 30), axis("Axis 1", 30);
    response.SetValues(y);
    axis.SetValues(x);
    yId = diagram.AddFloatVariable(response, "Carex");
    xId = diagram.AddFloatVariable(axis, "Axis 1");
  }
  graph::CDiagram diagram;
  int yId, xId;
  grapher::CAvailability cases{0, 30, 1};
};

TEST(GamSummaryForm, CurveDisablesTheSecondTestAndCopies) {
  Curve data;
  models::StubModelShell shell;
  models::CGamModel model(shell);
  // The -1 takes the place of a second predictor's id, so the fit has one predictor and the form
  // greys out its second test.
  ASSERT_TRUE(model.SetData(data.diagram, data.yId, data.xId, -1, data.cases, nullptr, nullptr));
  ASSERT_TRUE(model.Fit());
  RecordingMessages messages;
  GamSummaryForm form(model, messages, true);
  EXPECT_EQ(form.windowTitle(), "Fitted Generalized Additive Model");
  for (QLabel* label : form.SecondTest()) EXPECT_FALSE(label->isEnabled());
  EXPECT_EQ(form.SecondTest()[1]->text(), "(absent)");
  form.Copy();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "GAM summary was copied onto Windows Clipboard");
  EXPECT_EQ(messages.shown[0].helpId, 555);
  std::string text;
  ASSERT_TRUE(ReadClipboardText(text));
  // The clipboard must hold the same text that the shared formatter makes from what the form
  // shows.
  EXPECT_EQ(text, models::GamSummaryClipboardText(form.Texts()));
}

TEST(LoessSummaryForm, ShowsTheFitAndCopiesIt) {
  Curve data;
  models::StubModelShell shell;
  models::CLoessModel model(shell);
  ASSERT_TRUE(model.SetData(data.diagram, data.yId, data.xId, -1, data.cases, nullptr, nullptr));
  ASSERT_TRUE(model.Fit());
  RecordingMessages messages;
  LoessSummaryForm form(model, messages, false);
  EXPECT_EQ(form.windowTitle(), "Loess Model Results");
  form.Copy();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Loess model summary was placed onto Clipboard.");
  std::string text;
  ASSERT_TRUE(ReadClipboardText(text));
  // Searching backwards from position 0 can match only at the start, so this checks the heading
  // and leaves the fitted numbers open.
  EXPECT_EQ(text.rfind("Loess Model\t \nResponse\tCarex\nPredictor(s)\tAxis 1\n", 0), 0u);
}

TEST(LoessOptionsSheet, OkStoresTheCheckedPageAndCancelNothing) {
  graph::LoessOptions record;
  RecordingMessages messages;
  {
    LoessOptionsSheet sheet(record, "Loess Settings", messages, false);
    sheet.Page().span = "0.001";
    sheet.accept();
    // A QDialog's result is Rejected from the start, so it is the message count below that shows
    // the check has run.
    EXPECT_EQ(sheet.result(), QDialog::Rejected) << "span out of range keeps the sheet open";
    ASSERT_EQ(messages.shown.size(), 1u);
    sheet.Page().span = "0.5";
    // The page holds the degree as a flag, and accept turns it into degree 2 in the record.
    sheet.Page().quadratic = true;
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
  }
  EXPECT_EQ(record.span, 0.5f);
  EXPECT_EQ(record.degree, 2);
  graph::GamOptions gamRecord;
  {
    GamOptionsSheet gam(gamRecord, "GAM Settings", messages, false);
    EXPECT_EQ(gam.windowTitle(), "GAM Settings");
    gam.Page().df1 = "2.5";
    gam.reject();
  }
  // The record started with default values, so a fresh GamOptions serves as the expected state.
  EXPECT_EQ(gamRecord.df1, graph::GamOptions().df1) << "Cancel leaves the record alone";
}

TEST(ContourLevelsForm, PromptReopensOnADuplicateAndOkNeedsALevel) {
  std::vector<double> levels{2, 4};
  models::ContourLevelsDlg model(levels, 0, 10);
  RecordingMessages messages;
  // The first answer differs from the existing level 2 by only 0.00005 and counts as a duplicate;
  // the second is accepted.
  std::deque<std::optional<double>> answers{2.00005, 3.5};
  std::vector<double> asked;
  // This function takes the place of the input box. It notes the initial value offered and returns
  // the next prepared answer, so the queue must hold one for every prompt.
  ContourLevelsForm form(model, messages, false, nullptr, [&](double initial) {
    asked.push_back(initial);
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  });
  EXPECT_FALSE(form.DeleteButton()->isEnabled());
  QTest::keyClick(form.List(), Qt::Key_Insert);
  EXPECT_EQ(asked, (std::vector<double>{0, 2.00005})) << "reopened with the value entered";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 532);
  ASSERT_EQ(form.List()->count(), 3);
  // The new level is placed in order: the list now reads 2, 3.5, 4.
  EXPECT_EQ(form.List()->item(1)->text(), "3.5");
  EXPECT_EQ(form.List()->currentRow(), 0);
  EXPECT_TRUE(form.DeleteButton()->isEnabled());
  // Three presses empty the list only because a row stays current after each deletion.
  for (int i = 0; i < 3; ++i) QTest::keyClick(form.List(), Qt::Key_Delete);
  EXPECT_EQ(form.List()->count(), 0);
  form.accept();
  EXPECT_EQ(messages.shown.back().helpId, 534);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  // The caller's vector keeps its two levels although the list was emptied, because the form was
  // never accepted.
  EXPECT_EQ(levels, (std::vector<double>{2, 4}));
}

// Plays both the project and the import target for the dialog. Only kind 2 has data, a single
// variable with three samples; other kinds give null and an empty mask.
struct Samples : grapher::DataTableProject, grapher::ImportTarget {
  Samples() { environment.AddFloatVariable({10, 20, 30}, "Trials"); }
  const grapher::CVarCollection* GetDataCollection(int kind) const override {
    return kind == 2 ? &environment : nullptr;
  }
  std::vector<std::uint8_t> GetDataSampleMask(int kind) const override {
    return kind == 2 ? std::vector<std::uint8_t>{1, 1, 1} : std::vector<std::uint8_t>{};
  }
  void GetSolutionSamples(std::vector<int>&, std::vector<grapher::TaggedLabel>&) const override {}
  grapher::CVarCollection& GetImportedCollection() override { return imported; }
  grapher::InteractionList& GetImportedPairs() override { return pairs; }
  grapher::CVarCollection environment, imported;
  grapher::InteractionList pairs;
};

TEST(BinomialTotalForm, VariableNeedsASelectionAndTheConstantTheLargestResponse) {
  Samples project;
  // The 6 is the largest response and so the smallest total allowed, which is why a constant of 5
  // is refused below.
  models::BinomialTotalDlg model(project, project, 6, {0, 1, 2}, models::BinomialTotalDlg::kSampleItems);
  RecordingMessages messages;
  BinomialTotalForm form(model, messages, false);
  ASSERT_EQ(form.Tree()->topLevelItemCount(), 1);
  EXPECT_TRUE(form.Tree()->topLevelItem(0)->isExpanded()) << "the only category";
  EXPECT_FALSE(form.Tree()->isEnabled());
  form.ConstantEdit()->setText("5");
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Constant total: please enter a number between 6 and 1000000000.");

  // Switching to a variable swaps the enabled inputs and turns OK off until a variable is selected
  // in the tree.
  form.VariableChoice()->setChecked(true);
  EXPECT_TRUE(form.Tree()->isEnabled());
  EXPECT_FALSE(form.ConstantEdit()->isEnabled());
  EXPECT_FALSE(form.OkButton()->isEnabled());
  // The top-level item is the category; its first child is the variable that can be chosen.
  form.Tree()->setCurrentItem(form.Tree()->topLevelItem(0)->child(0));
  EXPECT_TRUE(form.OkButton()->isEnabled());
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // The variables start with values other than the expected ones, so the checks prove that
  // GetSelection has set them.
  bool isConstant = true;
  float constant = 0;
  int id = -1, kind = 0;
  ASSERT_TRUE(model.GetSelection(isConstant, constant, id, kind));
  EXPECT_FALSE(isConstant);
  EXPECT_EQ(kind, 2);
}

}  // namespace

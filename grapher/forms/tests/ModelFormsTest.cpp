/*
 * Exercises the windows around fitted models: the fit summary, the options sheet, the selection
 * report, score rescaling and residual plots. The tests set or click the real widgets and then
 * look at the record or model behind the form, because the rule under test is mostly when a value
 * is written through. Input that is refused must add a message, leave the result other than
 * Accepted and keep the stored value; a later good entry in the same open window must then be
 * taken.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "forms/Clipboard.h"
#include "forms/ModelForms.h"
#include "forms/settings/ModelOptionsSheet.h"
#include "forms/settings/SettingsPageForms.h"
#include "forms/settings/SheetFrame.h"
#include "graph/document/Diagram.h"
#include "models/glm/GlmModel.h"
#include "project/scores/ScoresRange.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarFloat.h"
#include "testing/TableRowOrder.h"

using namespace gradplot;

namespace {

// Returns what the diagram gives back for the new variable, which the caller passes on to SetData
// to name the response or the predictor.
int AddVariable(graph::CDiagram& diagram, const char* name, const std::vector<float>& values) {
  grapher::CVarFloat v(name, static_cast<int>(values.size()));
  v.SetValues(values);
  return diagram.AddFloatVariable(v, name);
}

TEST(GlmSummaryForm, ShowsTheFitAndCopiesIt) {
  graph::CDiagram diagram;
  models::StubModelShell shell;
  models::CGlmModel model(shell);
  model.Options().family = graph::kFamilyPoisson;
  model.Options().degree = 2;
  // The response rises to 9 and falls again along the axis, so the fit of degree 2 has an optimum
  // to show.
  ASSERT_TRUE(model.SetData(diagram, AddVariable(diagram, "Carex", {0, 1, 3, 6, 9, 7, 4, 2, 1, 0}),
                            AddVariable(diagram, "Axis 1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), -1,
                            grapher::CAvailability(0, 10, 1), nullptr, nullptr));
  ASSERT_TRUE(model.Fit());
  RecordingMessages messages;
  GlmSummaryForm form(model, messages, true);
  EXPECT_EQ(form.windowTitle(), "Fitted Generalized Linear Model");
  ASSERT_EQ(form.Values().size(), 17u);
  EXPECT_EQ(form.Values()[0]->toolTip(), "Name of response (dependent) variable");
  // The AIC shown is not the log-likelihood one: its tip says what it is.
  EXPECT_EQ(form.Values()[10]->toolTip(),
            "Deviance plus twice the model's degrees of freedom times the dispersion: not the log-likelihood AIC, "
            "comparable only between models of the same response");
  EXPECT_EQ(form.Values()[11]->text().toStdString(), form.Texts().optimum);
  for (const QLabel* value : form.Values()) EXPECT_FALSE(value->toolTip().isEmpty());
  EXPECT_FALSE(form.Table()->toolTip().isEmpty());
  // The last argument switches the tips: the same fit shown with false has none.
  GlmSummaryForm quiet(model, messages, false);
  EXPECT_TRUE(quiet.Values()[0]->toolTip().isEmpty());
  // A fit of degree 2 on one predictor has three coefficients: the constant, the linear term and
  // the squared term, which is why row 2 is "(Axis 1)^2".
  ASSERT_EQ(form.Table()->rowCount(), 3);
  EXPECT_EQ(form.Table()->horizontalHeaderItem(2)->text(), "s.e.");
  EXPECT_EQ(form.Table()->item(2, 0)->text(), "(Axis 1)^2");
  form.Copy();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 569);
  std::string text;
  ASSERT_TRUE(ReadClipboardText(text));
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the text and not just that it occurs somewhere.
  EXPECT_EQ(text.rfind("Generalized Linear Model\t \nResponse\tCarex\n", 0), 0u);
  EXPECT_NE(text.find("Optimum\t" + form.Texts().optimum + "\n"), std::string::npos);
}

TEST(GlmOptionsSheet, OkStoresTheCheckedPageAndCancelNothing) {
  graph::GlmOptions record;
  record.degree = 2;
  record.selection = true;
  record.entryThreshold = 0.05f;
  RecordingMessages messages;
  {
    GlmOptionsSheet sheet(record, "GLM Options of Carex", messages, true);
    EXPECT_EQ(sheet.windowTitle(), "GLM Options of Carex");
    const QTabBar* tabs = sheet.findChild<SheetFrame*>()->Tabs();
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "GLM Options");
    // The page offers the interaction terms, as for a model of two predictors.
    EXPECT_TRUE(sheet.Page().InteractionEnabled());
    // The click changes the page alone. Because the sheet is then rejected, the record must still
    // say that AIC is not used.
    sheet.PageForm()->Method()->button(1)->click();
    sheet.reject();
  }
  EXPECT_FALSE(record.UsesAic());

  GlmOptionsSheet sheet(record, "GLM Options", messages, true);
  QLineEdit* threshold = sheet.PageForm()->Threshold();
  // Key clicks insert at the cursor, so the old number is selected first for the typed one to
  // replace it.
  threshold->selectAll();
  QTest::keyClicks(threshold, "0.5");
  sheet.accept();
  // 0.5 is refused: the sheet adds one message, does not become Accepted, and the record keeps
  // 0.05. The same sheet then takes 0.01, so a refusal must leave it usable.
  EXPECT_NE(sheet.result(), QDialog::Accepted);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(record.entryThreshold, 0.05f);
  threshold->selectAll();
  QTest::keyClicks(threshold, "0.01");
  sheet.accept();
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_EQ(record.entryThreshold, 0.01f);
  // Accepting the page must not disturb options the test did not touch, such as the degree set at
  // the start.
  EXPECT_EQ(record.degree, 2);
}

TEST(ReportForm, ShowsTheReportInAFixedPitchFont) {
  ReportForm form("AIC-BASED MODEL SELECTION\r\nResponse: y\r\n");
  EXPECT_EQ(form.windowTitle(), "Model Selection Report");
  EXPECT_EQ(form.Text()->toPlainText(), "AIC-BASED MODEL SELECTION\nResponse: y\n");
  EXPECT_TRUE(form.Text()->isReadOnly());
  const QFontMetrics metrics(form.Text()->font());
  // The narrowest and the widest letters take the same room only in a fixed pitch font, which the
  // report's columns depend on.
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
}

// A report's rows of names of every kind of letter keep their columns at their cells and in
// their order.
TEST(ReportForm, EachRowKeepsItsColumnsWhateverItsNameHolds) {
  // The fixed seed yields the same rows on each run, so a failure can be repeated.
  std::mt19937 random(1494);
  const std::vector<platformtest::RankedRow> rows = platformtest::rankedRowsOfEveryKind(random, 40);
  std::string report;
  for (const platformtest::RankedRow& row : rows) report += row.text + "\r\n";
  ReportForm form(report);
  form.resize(900, 1400);  // every row laid out
  form.show();
  QApplication::processEvents();
  // One digit's width is the unit in which the columns are measured, so it has to come from the
  // font the form really uses.
  const qreal cell = QFontMetricsF(form.Text()->font()).horizontalAdvance(QLatin1Char('0'));
  EXPECT_EQ(platformtest::shownRowsFault(*form.Text()->document(), rows, cell, QRawFont::fromFont(form.Text()->font()).familyName()), "");
}

TEST(RescalingForm, FactorsOutOfRangeAreRefused) {
  grapher::ScoresRangePair pair;
  pair.horizontal.Compute({-1, 2});
  pair.vertical.Compute({-1, 1});
  grapher::ScoresBag species, samples, explanatory;
  // Only the species bag gets a range; the other two stay empty, and the samples factor is
  // therefore disabled below.
  species.Add(pair);
  models::RescalingDlg model(species, samples, explanatory);
  RecordingMessages messages;
  RescalingForm form(model, messages);
  EXPECT_FALSE(form.FactorEdit(models::RescalingDlg::kSamples)->isEnabled());
  EXPECT_EQ(form.FactorEdit(models::RescalingDlg::kSamples)->toolTip(),
            "Coefficient which to multiple original sample scores (incl. centroids) by");
  // One factor is too small and one too large, so both ends of the allowed range are tried. Each
  // refusal adds one message, hence the two counted after the loop.
  for (const char* bad : {"0.005", "150"}) {
    form.FactorEdit(models::RescalingDlg::kSpecies)->setText(bad);
    form.accept();
    EXPECT_NE(form.result(), QDialog::Accepted) << bad;
  }
  EXPECT_EQ(messages.shown.size(), 2u);
  form.FactorEdit(models::RescalingDlg::kSpecies)->setText("2.5");
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // The accepted factor reaches the caller's bag itself, not just the dialog's model.
  EXPECT_EQ(species.GetScale(), 2.5f);
}

TEST(ResidPlotForm, TwoPredictorsAgainstPredictorsKeepLoess) {
  // With true the model stands for two predictors, where a plot against the predictors has loess
  // fixed on.
  models::ResidPlotDlg model(true);
  RecordingMessages messages;
  ResidPlotForm form(model, messages);
  EXPECT_EQ(form.Label()->text(), "Residuals");
  EXPECT_FALSE(form.AddLoess()->isEnabled());
  EXPECT_EQ(form.AgainstFitted()->toolTip(), "Plot predicted values along horizontal axis: XY diagram is always created");
  form.AgainstFitted()->click();
  EXPECT_TRUE(form.AddLoess()->isEnabled());
  // The box is cleared while it can be changed, so that going back to the predictors has something
  // to undo: it must be ticked again and locked.
  form.AddLoess()->setChecked(false);
  form.AgainstPredictors()->click();
  EXPECT_TRUE(form.AddLoess()->isChecked());
  EXPECT_FALSE(form.AddLoess()->isEnabled());
  form.Label()->setText("Resid. of Carex");
  form.accept();
  EXPECT_EQ(model.label, "Resid. of Carex");
  // 0 is the choice of the predictors, the button clicked last.
  EXPECT_EQ(model.plotAgainst, 0);
  EXPECT_TRUE(model.addLoess);
}

}  // namespace

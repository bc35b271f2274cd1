#include <cmath>
#include <tuple>

#include "models/tests/ModelFixture.h"

namespace models::testing {
namespace {

using Selection = ModelTest;

// A hump with a slight slope: against the null model the linear candidate has P = 0.17, the
// quadratic one P far below 0.05.
void FillHump(std::vector<float>& x, std::vector<float>& y) {
  for (int i = 0; i < 15; ++i) {
    x.push_back(i - 7.0f);
    y.push_back(20 - 0.3f * x.back() * x.back() + 0.5f * x.back() + ((i * 5) % 7 - 3) * 0.4f);
  }
}

TEST_F(Selection, FTestsPassOverAnUnhelpfulLinearCandidate) {
  std::vector<float> x, y;
  FillHump(x, y);
  CGlmModel model(shell);
  model.Options().selection = true;
  model.Options().degree = 2;
  model.Options().entryThreshold = 0.05f;
  shell.showModelSummary = true;
  shell.reportAnswer = true;
  ASSERT_TRUE(Load(model, y, x));
  ASSERT_TRUE(model.Fit());
  EXPECT_FALSE(model.Options().selection);
  EXPECT_EQ(model.Options().degree, 2);
  EXPECT_EQ(model.modelDf, 3);
  ASSERT_EQ(shell.reports.size(), 1u);
  const std::string& report = shell.reports[0];
  EXPECT_EQ(report.rfind("STEPWISE MODEL SELECTION BASED ON\r\nNESTED MODELS COMPARISON\r\nResponse: y\r\nPredictor: x\r\n", 0), 0u);
  EXPECT_EQ(report.find("        X     "), std::string::npos);  // the linear model is not selected
  EXPECT_NE(report.find("  poly(X,2)   "), std::string::npos);
  EXPECT_EQ(shell.clipboard, report);
}

// Presences at every sample of the middle two of four classes and mixed at the outer ones: the
// quadratic's estimates do not exist (its deviance settles while they grow), so it is no
// candidate, and the log says why; the selection goes on among the others.
TEST_F(Selection, ACandidateWithoutEstimatesIsPassedOver) {
  std::vector<float> x, y;
  for (const auto& [value, absent, present] : {std::tuple(1, 2, 5), std::tuple(2, 0, 4), std::tuple(4, 0, 3),
                                               std::tuple(5, 3, 4)})
    for (int i = 0; i < absent + present; ++i) {
      x.push_back(static_cast<float>(value));
      y.push_back(i < absent ? 0.0f : 1.0f);
    }
  for (const bool aic : {false, true}) {
    graph::StubShell().log.clear();
    CGlmModel model(shell);
    model.Options().family = graph::kFamilyBinomial;
    model.Options().binomialTotalMode = graph::kBinarize;
    model.Options().selection = true;
    model.Options().degree = 2;
    model.Options().entryThreshold = aic ? 0.0f : 0.05f;
    ASSERT_TRUE(Load(model, y, x));
    ASSERT_TRUE(model.Fit()) << aic;
    EXPECT_LT(model.Options().degree, 2) << aic;
    EXPECT_NE(Log().find("Separated data in GLM estimation: y ~ x: the estimates do not exist!"), std::string::npos)
        << Log();
  }
}

TEST_F(Selection, AFlatLinearTermDoesNotEndTheScan) {
  std::vector<float> x, y;
  for (int i = 0; i < 15; ++i) {
    x.push_back(i - 7.0f);
    y.push_back(20 - 0.3f * x.back() * x.back() + ((i * 5) % 7 - 3) * 0.4f);
  }
  CGlmModel model(shell);
  model.Options().selection = true;
  model.Options().degree = 3;
  ASSERT_TRUE(Load(model, y, x));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.Options().degree, 2);
}

TEST_F(Selection, TheChosenModelIsTheDirectFitOfItsDesign) {
  std::vector<float> x, y;
  FillHump(x, y);
  for (const bool aic : {false, true}) {
    CGlmModel selected(shell), direct(shell);
    for (CGlmModel* model : {&selected, &direct}) {
      model->Options().family = graph::kFamilyGammaLog;
      model->Options().entryThreshold = aic ? graph::GlmOptions::kAicThreshold : 0.05f;
      ASSERT_TRUE(Load(*model, y, x));
    }
    selected.Options().selection = true;
    selected.Options().degree = 3;
    ASSERT_TRUE(selected.Fit());
    direct.Options().degree = selected.Options().degree;
    ASSERT_TRUE(direct.Fit());
    EXPECT_GE(selected.Options().degree, 2) << aic;  // a curve, not the null model
    EXPECT_EQ(selected.termNames, direct.termNames);
    EXPECT_EQ(selected.fitted, direct.fitted);
    EXPECT_EQ(selected.residuals, direct.residuals);
    for (int i = 0; i < kCoefficientSlots; ++i) {
      EXPECT_EQ(selected.coefficients[i], direct.coefficients[i]) << i;
      EXPECT_EQ(selected.variances[i], direct.variances[i]) << i;
    }
    EXPECT_EQ(selected.covariance23, direct.covariance23);
    EXPECT_EQ(selected.nullDeviance, direct.nullDeviance);
    EXPECT_EQ(selected.f, direct.f);
    EXPECT_EQ(selected.aic, direct.aic);
  }
}

TEST_F(Selection, AicTieKeepsTheSmallerModel) {
  // Two distinct x: the quadratic candidate is the linear one again, with the same AIC.
  CGlmModel model(shell);
  model.Options().selection = true;
  model.Options().degree = 2;
  model.Options().entryThreshold = graph::GlmOptions::kAicThreshold;
  shell.showModelSummary = true;
  ASSERT_TRUE(Load(model, {1, 2, 1.5f, 5, 6.5f, 5.5f}, {1, 1, 1, 2, 2, 2}));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.Options().degree, 1);
  const std::string& report = shell.reports.at(0);
  EXPECT_NE(report.find("*      X           "), std::string::npos);
  EXPECT_NE(report.find("   poly(X,2)       "), std::string::npos);
  // The report's AIC is not the log-likelihood one, and names its formula.
  EXPECT_NE(report.find("Selected model is marked by asterisk\r\nAIC = deviance + 2 x DF x dispersion\r\n"),
            std::string::npos)
      << report;
}

TEST_F(Selection, NullModelFailureStopsTheSelection) {
  CGlmModel model(shell);
  model.Options().selection = true;
  model.Options().family = graph::kFamilyGammaLog;
  ASSERT_TRUE(Load(model, {1, -2, 3, 4}, {1, 2, 3, 4}));
  EXPECT_FALSE(model.Fit());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().helpId, 558);
  EXPECT_TRUE(model.Options().selection);
}

TEST_F(Selection, FailedCopyOfTheReportIsReported) {
  std::vector<float> x, y;
  FillHump(x, y);
  CGlmModel model(shell);
  model.Options().selection = true;
  shell.showModelSummary = true;
  shell.reportAnswer = true;
  shell.clipboardWorks = false;
  ASSERT_TRUE(Load(model, y, x));
  ASSERT_TRUE(model.Fit());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().helpId, 560);
}

}  // namespace
}  // namespace models::testing

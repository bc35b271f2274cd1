/*
 * Sets dialog values and reads back what was kept or forced: RescalingDlg for the factors of three
 * score sets, ResidPlotDlg for a loess option and a label. Refused input returns a message and
 * leaves the earlier value in place; accepted input returns nullopt. New factors reach the score
 * bags through Apply.
 */
#include <gtest/gtest.h>

#include "models/dialogs/RescalingDlg.h"
#include "models/dialogs/ResidPlotDlg.h"
#include "project/scores/ScoresRange.h"

namespace models {
namespace {

TEST(RescalingDlg, FactorsInRangeAreAppliedToSetsWithRanges) {
  grapher::ScoresRangePair pair;
  pair.horizontal.Compute({-1, 2});
  pair.vertical.Compute({-0.5f, 1.5f});
  // The scale of 2 reaches the dialog through the bag and shows up as the species factor.
  pair.horizontal.SetScale(2);
  pair.vertical.SetScale(2);
  grapher::ScoresBag species, samples, explanatory;
  species.Add(pair);
  RescalingDlg dlg(species, samples, explanatory);
  EXPECT_EQ(dlg.Factor(RescalingDlg::kSpecies), 2);
  EXPECT_EQ(dlg.Factor(RescalingDlg::kSamples), 1);
  EXPECT_FALSE(dlg.HasRanges(RescalingDlg::kSamples));
  EXPECT_EQ(dlg.RangeTexts(RescalingDlg::kSamples)[0], "");
  // The extent at factor 1.
  const auto texts = dlg.RangeTexts(RescalingDlg::kSpecies);
  EXPECT_EQ(texts[0], "-1");
  EXPECT_EQ(texts[3], "1.5");

  // Below the range, above it and not a number.
  for (const char* bad : {"0.005", "150", "x"}) {
    EXPECT_EQ(dlg.SetFactorTexts({bad, "1", "1"}), "Species scores: please enter a number between 0.01 and 100.") << bad;
    EXPECT_EQ(dlg.Factor(RescalingDlg::kSpecies), 2);
  }
  // 100, the upper limit, is accepted. So is 3 for the samples, though they have no ranges to
  // rescale.
  ASSERT_EQ(dlg.SetFactorTexts({"0.5", "3", "100"}), std::nullopt);
  dlg.Apply();
  EXPECT_EQ(species.GetScale(), 0.5f);
  EXPECT_EQ(samples.GetScale(), 1.0f);  // no ranges: not rescaled
}

TEST(ResidPlotDlg, TwoPredictorsAgainstPredictorsAlwaysAddLoess) {
  ResidPlotDlg one(false);
  EXPECT_TRUE(one.IsLoessEnabled());
  EXPECT_EQ(one.label, "Residuals");
  one.addLoess = false;
  one.SetPlotAgainst(0);
  EXPECT_FALSE(one.addLoess);

  ResidPlotDlg two(true);
  EXPECT_FALSE(two.IsLoessEnabled());
  two.SetPlotAgainst(1);
  EXPECT_TRUE(two.IsLoessEnabled());
  two.addLoess = false;
  // Switching back to the predictors turns the option on again and locks it.
  two.SetPlotAgainst(0);
  EXPECT_TRUE(two.addLoess);
  EXPECT_FALSE(two.IsLoessEnabled());

  // 33 characters are too many for a label.
  EXPECT_NE(two.SetLabel(std::string(33, 'r')), std::nullopt);
  for (const char* blank : {"", "  "}) {
    EXPECT_EQ(two.SetLabel(blank), "Please enter the created data label.");
    EXPECT_EQ(two.label, "Residuals");
  }
  EXPECT_EQ(two.label, "Residuals");
  EXPECT_EQ(two.SetLabel("Resid. of y"), std::nullopt);
  EXPECT_EQ(two.label, "Resid. of y");
}

}  // namespace
}  // namespace models

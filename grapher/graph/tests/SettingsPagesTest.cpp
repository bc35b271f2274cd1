/*
 * Checks the settings pages without a window. A page object is built from a settings record, its
 * texts and flags are read or edited directly, Validate returns the message that refuses the
 * input, and Store writes the fields back. Until Store the record keeps its own values, even where
 * the page had to open with corrected ones. The earlier tests take the pages one at a time
 * together with their spin helpers; the last two drive the three model pages through tables of
 * cases built from lambdas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/pages/DiagramPropertiesPages.h"
#include "graph/pages/ModelOptionPages.h"
#include "graph/pages/PageText.h"

namespace graph {
namespace {

TEST(SettingsPagesTest, PropertiesPage1StoresAndValidates) {
  DiagramSettings s;
  s.flattenInfo.enabled = false;
  // 0.25 is exact in binary, so the page text and the later comparison need no tolerance.
  s.flattenInfo.tension = 0.25f;
  PropertiesPage1 page(s);
  EXPECT_EQ(page.tension, "0.25");
  EXPECT_EQ(page.resolution, "40");
  // The spin counts hundredths: 0.25 stands at 25, and one step up gives 26, shown as "0.26".
  // Position 1000 is 10.00, the top of the range, so no step up is left and no text comes back.
  EXPECT_EQ(page.TensionSpinPosition(), 25);
  EXPECT_EQ(page.StepTension(25, 1), "0.26");
  EXPECT_EQ(page.StepTension(1000, 1), std::nullopt);
  EXPECT_FALSE(page.Validate());
  page.expansion = "4";
  page.banking45 = true;
  page.Store(s);
  EXPECT_EQ(s.flattenInfo.pointsPerSegment, 4);
  EXPECT_FALSE(s.flattenInfo.enabled);
  EXPECT_EQ(s.flattenInfo.tension, 0.25f);  // kept while smoothing is off
  EXPECT_TRUE(s.banking45);
  EXPECT_TRUE(s.modified);
  // The member pointer names the one field a case spoils. A new page from s keeps the other fields
  // valid, so the message can only come from that field. The tension is refused even though
  // flattenInfo.enabled is false in s.
  for (auto [field, text, message] :
       std::vector<std::tuple<std::string PropertiesPage1::*, const char*, const char*>>{
           {&PropertiesPage1::expansion, "6", "Expansion ratio: please enter a whole number between 2 and 5."},
           {&PropertiesPage1::tension, "0.001", "Tension: please enter a number between 0.01 and 10."},
           {&PropertiesPage1::resolution, "101", "Plotting resolution: please enter a whole number between 5 and 100."}}) {
    PropertiesPage1 bad(s);
    bad.*field = text;
    EXPECT_EQ(bad.Validate(), message);
  }
}

TEST(SettingsPagesTest, PropertiesPage2OpensWithinItsRanges) {
  DiagramSettings s;
  // The minimum lies above the maximum, a pair the page does not open with: it keeps the maximum
  // of 0.03 and shows a minimum of 0.015, half of it.
  s.symbolSizeMin = 0.05f;
  s.symbolSizeMax = 0.03f;
  // The plot area holds its edges as fractions, while the page shows margins in percent from the
  // side each edge belongs to: right at 1.0 is a margin of 0, left at 0.5 is one of 50.
  s.plotArea.right = 1.0f;
  s.plotArea.left = 0.5f;
  PropertiesPage2 page(s);
  EXPECT_EQ(page.vertAxisSpace, "2");  // 0.01 is below the page's 2 %
  EXPECT_EQ(page.sizeMin, "0.015");
  EXPECT_EQ(page.sizeMax, "0.03");
  EXPECT_EQ(page.marginRight, "0");
  EXPECT_EQ(page.marginLeft, "50");
  EXPECT_EQ(page.outerTick, "0.5");
  EXPECT_EQ(page.innerTick, "0.3");
  EXPECT_FALSE(page.Validate());
  page.innerTick = "4";
  // Store turns percent back into fractions, 4 into 0.04, and also writes what the page corrected
  // on opening: the axis space becomes 0.02 although that field was never edited.
  page.Store(s);
  EXPECT_FLOAT_EQ(s.vertAxisSpace, 0.02f);
  EXPECT_EQ(s.plotArea.right, 1.0f);
  EXPECT_EQ(s.plotArea.left, 0.5f);
  EXPECT_FLOAT_EQ(s.innerTickLength, 0.04f);
  EXPECT_FLOAT_EQ(s.symbolSizeMin, 0.015f);
  EXPECT_TRUE(s.modified);
}

TEST(SettingsPagesTest, SpinStepsOfTextEdits) {
  // The two limits are spin positions, counted in steps, not values. With a step of 0.1, "0.5" is
  // position 5 and goes to 6; "10" is already position 100, the upper limit.
  EXPECT_EQ(StepEdit("0.5", 1, 0.1, 0, 100, "%.1f"), "0.6");
  EXPECT_EQ(StepEdit("10", 1, 0.1, 0, 100, "%.1f"), std::nullopt);
  // Position 301 goes down to 300, which is 0.0300 in the given format; the expected text has its
  // trailing zeros dropped.
  EXPECT_EQ(StepEdit("0.0301", -1, 0.0001, 1, 10000, "%.4f"), "0.03");
  EXPECT_EQ(StepEdit("", 1, 0.0001, 1, 10000, "%.4f"), "0.0002");  // from the spin's lower end
  // A pasted number steps from where the check reads it, not from the 0 its first byte gives.
  EXPECT_EQ(StepEdit("\xC2\xA0" "0.5", 1, 0.1, 0, 100, "%.1f"), "0.6");
  PropertiesPage1 page{DiagramSettings()};
  // The literal is split after the escape because a hex escape takes in every hex digit that
  // follows, so the 0 of "0.3" would become part of it.
  page.tension = "\xC2\xA0" "0.3\xC2\xA0";
  EXPECT_EQ(page.TensionSpinPosition(), 30);
}

TEST(SettingsPagesTest, PropertiesPage2Messages) {
  const DiagramSettings s;
  struct Case {
    std::string PropertiesPage2::*field;
    const char* text;
    const char* message;
  };
  // Each case edits one field of a page built from default settings. A minimum size of 0.5 passes
  // as a number but exceeds the default maximum, so it meets the message about the pair. An empty
  // tick length is accepted.
  for (const Case& c : std::vector<Case>{
           {&PropertiesPage2::innerTick, "4abc", "Inner tickmarks length [%]: please enter a number between 0 and 100."},
           {&PropertiesPage2::innerTick, "101", "Inner tickmarks length [%]: please enter a number between 0 and 100."},
           {&PropertiesPage2::outerTick, "a", "Outer tickmarks length [%]: please enter a number between 0 and 10."},
           {&PropertiesPage2::outerTick, "11", "Outer tickmarks length [%]: please enter a number between 0 and 10."},
           {&PropertiesPage2::sizeMin, "0.5", "Maximum value for symbol size must\r\nbe larger than the minimum one!"},
           {&PropertiesPage2::marginTop, "51", "Top margin [%]: please enter a whole number between 0 and 50."},
           {&PropertiesPage2::horzAxisSpace, "1", "Vertical space for horizontal axis [%]: please enter a whole number between 2 and 25."},
           {&PropertiesPage2::outerTick, "", nullptr}}) {
    PropertiesPage2 page(s);
    page.*c.field = c.text;
    // A null message means that the page must accept the text. It needs its own branch, since
    // comparing a string with a null pointer is undefined.
    if (c.message)
      EXPECT_EQ(page.Validate(), c.message) << c.text;
    else
      EXPECT_FALSE(page.Validate()) << c.text;
  }
}

TEST(SettingsPagesTest, GlmPageLeavesTheRecordUntilStored) {
  GlmOptions record;
  record.selection = true;
  // A negative threshold in the record means selection by AIC. The page shows it as the aic flag
  // and puts "0.0001", the lower limit, in the disabled threshold field.
  record.entryThreshold = -1;
  record.interaction = true;
  {
    // With false as the second argument the page offers no interaction, so it opens unticked
    // although the record has it set; the page made with true below shows it.
    GlmOptionsPage page(record, false);
    EXPECT_TRUE(page.aic);
    EXPECT_EQ(page.threshold, "0.0001");
    EXPECT_FALSE(page.ThresholdEnabled());
    EXPECT_TRUE(page.MethodEnabled());
    EXPECT_FALSE(page.interaction);
    EXPECT_FALSE(page.InteractionEnabled());
  }
  EXPECT_EQ(record.entryThreshold, -1.0f);  // cancelled: still selects by AIC
  GlmOptionsPage page(record, true);
  EXPECT_TRUE(page.interaction);
  // Leaving AIC puts the threshold field in use, so Store writes its 0.0001 over the record's -1.
  page.aic = false;
  EXPECT_TRUE(page.ThresholdEnabled());
  // The index counts from zero, so 2 is stored as degree 3.
  page.degreeIndex = 2;
  page.Store(record);
  EXPECT_FLOAT_EQ(record.entryThreshold, 0.0001f);
  EXPECT_EQ(record.degree, 3);
  page.threshold = "0.2";
  EXPECT_EQ(page.Validate(), "Threshold to enter: please enter a number between 0.0001 and 0.1.");
}

TEST(SettingsPagesTest, GamAndLoessPagesShowValuesInRange) {
  GamOptions gam;
  gam.df1 = 0.5f;
  gam.df2 = 2.5f;
  GamOptionsPage page(gam, true);
  EXPECT_EQ(page.df1, "1");
  EXPECT_EQ(page.df2, "2.5");
  EXPECT_EQ(gam.df1, 0.5f);  // the record changes only when stored
  // GAM spin positions are tenths held within 1 to 6: 0.5 is raised to 1.0, position 10. From 59 a
  // step reaches 60, shown as "6", and there the range ends.
  EXPECT_EQ(GamOptionsPage::SpinPosition(0.5f), 10);
  EXPECT_EQ(GamOptionsPage::Step(59, 1), "6");
  EXPECT_EQ(GamOptionsPage::Step(60, 1), std::nullopt);
  EXPECT_EQ(GamOptionsPage::SpinPositionOf("2.34"), 23);
  page.df2 = "7";
  EXPECT_EQ(page.Validate(), "DF of the second predictor: please enter a number between 1 and 6.");
  page.df2 = "3";
  page.Store(gam);
  // The first field was not edited, yet Store writes the 1 it showed in place of the record's 0.5.
  EXPECT_EQ(gam.df1, 1.0f);
  EXPECT_EQ(gam.df2, 3.0f);

  LoessOptions loess;
  // A span of 25 is outside 0.01 to 10, so the page opens with 0.67 instead of the nearest limit.
  loess.span = 25;
  loess.parametric[1] = true;
  loess.dropSquare[0] = true;  // ignored for a linear model
  LoessOptionsPage lp(loess, true);
  EXPECT_EQ(lp.span, "0.67");
  EXPECT_EQ(lp.parametric, LoessOptionsPage::kSecond);
  EXPECT_EQ(lp.dropSquare, LoessOptionsPage::kNone);
  EXPECT_TRUE(lp.DropSquareChoiceEnabled(LoessOptionsPage::kSecond));
  lp.dropSquare = LoessOptionsPage::kFirst;
  // Dropping a square has a meaning only in a quadratic model, so going to linear clears the
  // choice and disables it. ChooseQuadratic must come before the next choice for that choice to
  // reach the record.
  lp.ChooseLinear();
  EXPECT_EQ(lp.dropSquare, LoessOptionsPage::kNone);
  EXPECT_FALSE(lp.DropSquareChoiceEnabled(LoessOptionsPage::kFirst));
  lp.ChooseQuadratic();
  lp.dropSquare = LoessOptionsPage::kSecond;
  lp.Store(loess);
  EXPECT_EQ(loess.degree, 2);
  EXPECT_FLOAT_EQ(loess.span, 0.67f);
  EXPECT_FALSE(loess.dropSquare[0]);
  EXPECT_TRUE(loess.dropSquare[1]);
  // These pages are for one predictor: nothing can be chosen as parametric, and the parametric[1]
  // set in the record above is not shown.
  EXPECT_FALSE(LoessOptionsPage(loess, false).ParametricChoiceEnabled(LoessOptionsPage::kFirst));
  EXPECT_EQ(LoessOptionsPage(loess, false).parametric, LoessOptionsPage::kNone);
}

// Every model page checks only the fields in use: a value left in a greyed-out field neither
// refuses OK nor reaches the record, and the same value in a field in use is refused.
TEST(SettingsPagesTest, ModelPagesCheckOnlyTheFieldsInUse) {
  struct Case {
    const char* what;
    bool inUse;
    std::function<std::optional<std::string>()> validateAndStore;  // the message; stores when none
    std::function<bool()> recordKeptItsValue;
    const char* message;
  };
  GlmOptions glm;
  glm.entryThreshold = 0.02f;
  GamOptions gam;
  gam.df2 = 3;
  LoessOptions loess;
  auto glmPage = [&glm](bool selection, bool aic) {
    // The inner lambda runs only after glmPage has returned, so it copies the two flags. The
    // record is held by reference because all GLM cases share it and its state is checked
    // afterwards.
    return [&glm, selection, aic]() -> std::optional<std::string> {
      GlmOptionsPage page(glm, false);
      page.selection = selection;
      page.aic = aic;
      page.threshold = "5";
      if (auto message = page.Validate()) return message;
      page.Store(glm);
      return std::nullopt;
    };
  };
  auto gamPage = [&gam](bool twoPredictors) {
    return [&gam, twoPredictors]() -> std::optional<std::string> {
      GamOptionsPage page(gam, twoPredictors);
      page.df2 = "7";
      if (auto message = page.Validate()) return message;
      page.Store(gam);
      return std::nullopt;
    };
  };
  const auto threshold = [&glm] { return glm.entryThreshold == 0.02f; };
  const auto df2 = [&gam] { return gam.df2 == 3.0f; };
  // The order matters for the GLM rows: the AIC row stores into the shared record and ends its
  // threshold of 0.02, so it has to follow the rows that expect that value. It is checked through
  // UsesAic instead.
  const Case cases[] = {
      {"GLM threshold, stepwise selection unticked", false, glmPage(false, false), threshold, nullptr},
      {"GLM threshold, selection by F", true, glmPage(true, false), threshold,
       "Threshold to enter: please enter a number between 0.0001 and 0.1."},
      {"GLM threshold, selection by AIC", false, glmPage(true, true), [&glm] { return glm.UsesAic(); }, nullptr},
      {"GAM second DF, one predictor", false, gamPage(false), df2, nullptr},
      {"GAM second DF, two predictors", true, gamPage(true), df2,
       "DF of the second predictor: please enter a number between 1 and 6."},
      {"loess span, always in use", true,
       [&loess]() -> std::optional<std::string> {
         // This row only validates: 20 is above the limit of 10 and must be refused, so there is
         // nothing to store.
         LoessOptionsPage page(loess, false);
         page.span = "20";
         return page.Validate();
       },
       [&loess] { return loess.span == LoessOptions::kDefaultSpan; },
       "Alpha (span): please enter a number between 0.01 and 10."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This call has to come before recordKeptItsValue, which looks at the record the call may have
    // written.
    const std::optional<std::string> message = c.validateAndStore();
    if (c.inUse)
      EXPECT_EQ(message, c.message);
    else
      EXPECT_EQ(message, std::nullopt);
    EXPECT_TRUE(c.recordKeptItsValue());
  }
}

// What a model page stores is the number its check read: the no-break spaces a spreadsheet copies
// and a typeset minus sign are taken as every typed number takes them, never stored as the 0 (or
// the other number) the text's beginning would give.
TEST(SettingsPagesTest, ModelPagesStoreTheNumberTheirCheckRead) {
  using Result = std::pair<std::optional<std::string>, double>;  // the message, else the value stored
  // Each of these lambdas starts from a fresh default record, so no case sees what another one
  // stored.
  const auto glm = [](const std::string& text) -> Result {
    GlmOptions record;
    GlmOptionsPage page(record, false);
    // Selection on and AIC off put the threshold in use; otherwise the check would pass over the
    // text under test.
    page.selection = true;
    page.aic = false;
    page.threshold = text;
    if (auto message = page.Validate()) return {message, 0};
    page.Store(record);
    return {std::nullopt, record.entryThreshold};
  };
  const auto gam = [](const std::string& text) -> Result {
    GamOptions record;
    GamOptionsPage page(record, true);
    page.df1 = text;
    if (auto message = page.Validate()) return {message, 0};
    page.Store(record);
    return {std::nullopt, record.df1};
  };
  const auto loess = [](const std::string& text) -> Result {
    LoessOptions record;
    LoessOptionsPage page(record, false);
    page.span = text;
    if (auto message = page.Validate()) return {message, 0};
    page.Store(record);
    return {std::nullopt, record.span};
  };
  struct Case {
    std::function<Result(const std::string&)> page;
    const char* text;
    const char* message;  // null: stored as value
    double value;
  };
  // The typeset minus makes the second text -0.02, which is below 0.0001 and refused; losing the
  // sign would let 0.02 through. Likewise "1,000" read only as far as its comma would be 1, a
  // valid span, so it needs a refusal of its own.
  const Case cases[] = {
      {glm, "\xC2\xA0" "0.02", nullptr, 0.02},
      {glm, "\xE2\x88\x92" "0.02", "Threshold to enter: please enter a number between 0.0001 and 0.1.", 0},
      {gam, "\xC2\xA0" "2.5\xC2\xA0", nullptr, 2.5},
      {loess, "\xC2\xA0" "0.5", nullptr, 0.5},
      {loess, "1,000",
       "Alpha (span): \"1,000\" looks like a number with a thousands separator: remove the separator.", 0},
  };
  for (const Case& c : cases) {
    const Result result = c.page(c.text);
    EXPECT_EQ(result.first, c.message ? std::optional<std::string>(c.message) : std::nullopt) << c.text;
    // The records hold floats: 0.02f widened to double is not the double 0.02, so both sides are
    // compared as float. For a refused text both are 0.
    EXPECT_FLOAT_EQ(static_cast<float>(result.second), static_cast<float>(c.value)) << c.text;
  }
  // The spin follows the same reading, and keeps its place for a text that holds no number.
  EXPECT_EQ(GamOptionsPage::SpinPositionOf("\xC2\xA0" "2.34"), 23);
  // A decimal comma is not read as a number, so there is no position to move to, rather than a 2
  // taken from the start.
  EXPECT_EQ(GamOptionsPage::SpinPositionOf("2,5"), std::nullopt);
}

}  // namespace
}  // namespace graph

/*
 * Tests the project settings pages alone and then the sheet that joins them. A page is built from
 * settings, edited through its fields or typed texts, validated, and stored back; the sheet adds
 * the counts of items that pass the rules and the chosen group. The counts come from a solution
 * project, extended here with sample fits of known values so that the expected numbers can be
 * worked out. The sheet remembers the last page shown beyond its own lifetime, so that state is
 * shared by the tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "project/archive/Archive.h"
#include "project/document/ProjectSettings.h"
#include "project/selections/SamplesGroup.h"
#include "project/settings/ProjectSettingsSheet.h"
#include "project/settings/RuleData.h"
#include "project/tests/SolutionProject.h"

using namespace grapher;

namespace {

// The bundled example's solution with fits of each of its n samples i (0-based) of i / n on the
// horizontal axis and in the plane.
struct FitProject : SolutionProject {
  bool GetItemFits(int kind, int, int, std::vector<float>& a, std::vector<float>& b,
                   std::vector<float>& both) const override {
    // Fits exist for kind 0 alone, the samples; refusing the others lets the tests see how items
    // without fits are counted.
    if (kind != 0) return false;
    a.clear();
    const std::size_t n = Items(SolInfo::kSamp).size();
    for (std::size_t i = 0; i < n; ++i) a.push_back(static_cast<float>(i) / static_cast<float>(n));
    b = both = a;
    return true;
  }
};

// One project is built at the first call and shared by the tests that use it, so they must not
// change it.
FitProject& SheetProject() {
  static FitProject project;
  return project;
}

// Writes the settings to one archive and reads them from a second one built on its bytes. The copy
// is needed to leave the const argument untouched.
CProjectSettings Reloaded(const CProjectSettings& settings) {
  CProjectSettings copy = settings;
  Archive out;
  copy.Serialize(out);
  Archive in(out.Bytes());
  CProjectSettings loaded;
  loaded.Serialize(in);
  return loaded;
}

}  // namespace

TEST(SettingsPages, AxisPairsMapBothWays) {
  struct Case {
    int horizontal, vertical, index;
  };
  // Axes count from 0. The order of the two matters: (1, 2) is pair 3 but (1, 0) is pair 4. A
  // vertical axis of 7 beside axis 0 lands in pair 2.
  for (const Case& c : {Case{0, 1, 0}, Case{0, 2, 1}, Case{0, 7, 2}, Case{1, 2, 3}, Case{1, 0, 4}, Case{2, 1, 5}})
    EXPECT_EQ(ContentsPage::AxisPairIndex(c.horizontal, c.vertical), c.index);
  CProjectSettings settings;
  // The page keeps the pair's index and not the two axes, so (2, 1) becomes pair 5, and storing
  // that writes its own axes, 2 and 3.
  settings.horizontalAxis = 2;
  settings.verticalAxis = 1;
  const ContentsPage page(settings);
  EXPECT_EQ(ContentsPage::AxisPairNames()[static_cast<std::size_t>(page.axisPair)], "Third and fourth axis");
  page.Store(settings);
  EXPECT_EQ(settings.horizontalAxis, 2);
  EXPECT_EQ(settings.verticalAxis, 3);
}

TEST(SettingsPages, AttributeDisplayOfVariablesShowsAndStores) {
  CProjectSettings settings;
  settings.environmentalAttributeDisplay = 3;
  settings.supplementaryAttributeDisplay = 1;
  ContentsPage page(settings);
  // Element 0 belongs to the environmental variables and element 1 to the supplementary ones.
  EXPECT_EQ(ContentsPage::AttributeDisplayNames()[static_cast<std::size_t>(page.attributeDisplay[0])],
            "Regression coefficients");
  EXPECT_EQ(ContentsPage::AttributeDisplayNames()[static_cast<std::size_t>(page.attributeDisplay[1])], "Centroids");
  page.attributeDisplay = {2, 0};
  page.Store(settings);
  EXPECT_EQ(settings.environmentalAttributeDisplay, 2);
  EXPECT_EQ(settings.supplementaryAttributeDisplay, 0);
}

TEST(SettingsPages, LegendLayoutFollowsPositionAndWrapsAreChecked) {
  EXPECT_EQ(AppearancePage::DefaultLayout(3), (std::array<int, 4>{0, 1, 2, 8}));
  EXPECT_EQ(AppearancePage::DefaultLayout(2), (std::array<int, 4>{0, 1, 2, 8}));
  EXPECT_EQ(AppearancePage::DefaultLayout(1), (std::array<int, 4>{1, 1, 2, 4}));
  const auto layout = [](const CProjectSettings& s) {
    return std::array<int, 4>{s.sectionsLayout, s.sectionsWrap, s.itemsLayout, s.itemsWrap};
  };
  // Settings made for a legend position must start with the same layout the page proposes for it,
  // or the page would show a layout that differs from the default.
  EXPECT_EQ(layout(CProjectSettings(true, 3)), AppearancePage::DefaultLayout(3));
  EXPECT_EQ(layout(CProjectSettings(true, 0)), AppearancePage::DefaultLayout(0));

  AppearancePage page{CProjectSettings()};
  std::string message;
  // The values just outside the limits: sections wrap after 1 to 8, items after 1 to 32.
  for (int wrap : {0, 9}) {
    page.sectionsWrap = wrap;
    EXPECT_FALSE(page.Validate(message)) << wrap;
  }
  page.sectionsWrap = 8;
  page.itemsWrap = 33;
  EXPECT_FALSE(page.Validate(message));
  page.itemsWrap = 32;
  EXPECT_TRUE(page.Validate(message));
  // Text that is no number leaves the wrap at 8 but makes validation fail until an acceptable text
  // is typed into the same box.
  page.TypeWrap(AppearancePage::kSectionsWrap, "abc");
  EXPECT_FALSE(page.Validate(message));
  EXPECT_EQ(message, "Wrap after (sections): please enter a whole number between 1 and 8.");
  EXPECT_EQ(page.sectionsWrap, 8);
  page.TypeWrap(AppearancePage::kSectionsWrap, "3");
  EXPECT_TRUE(page.Validate(message));
  EXPECT_EQ(page.sectionsWrap, 3);

  // The legend off still stores the layout shown.
  CProjectSettings settings;
  page.insertLegend = false;
  page.speciesLabels = 0;
  page.Store(settings);
  EXPECT_EQ(settings.sectionsWrap, 3);
  // A label setting of 0 does not survive storage: it is read back as 1.
  EXPECT_EQ(Reloaded(settings).speciesLabels, 1);
}

TEST(SettingsPages, TypedPercentagesAreWholeNumbersAndTheOtherEndFollowsOnlyWhenAnEditEnds) {
  InclusionRulesPage page{CProjectSettings()};
  // Typing changes one end alone; finishing the edit is what moves the other end so that from
  // never exceeds to.
  page.TypePercentage(true, InclusionRulesPage::kWeightFrom, "60");
  page.FinishPercentage(true, InclusionRulesPage::kWeightFrom);
  // Typed a character at a time: the partial "3" must not drag the from end down.
  page.TypePercentage(true, InclusionRulesPage::kWeightTo, "3");
  EXPECT_EQ(page.samples.weightFrom, 60);
  EXPECT_EQ(page.samples.weightTo, 3);
  page.TypePercentage(true, InclusionRulesPage::kWeightTo, "30");
  EXPECT_EQ(page.samples.weightFrom, 60);
  page.FinishPercentage(true, InclusionRulesPage::kWeightTo);
  EXPECT_EQ(page.samples.weightFrom, 30) << "the from end follows down once the edit ends";
  EXPECT_EQ(page.samples.weightTo, 30);
  EXPECT_EQ(page.Validate(), std::nullopt);

  page.TypePercentage(false, InclusionRulesPage::kFitFrom, "20");
  page.FinishPercentage(false, InclusionRulesPage::kFitFrom);
  // With from at 20, the partial "8" would pull it down if the ends were matched at each key. The
  // finished 80 leaves it at 20.
  for (const char* typed : {"8", "80"}) page.TypePercentage(false, InclusionRulesPage::kFitTo, typed);
  page.FinishPercentage(false, InclusionRulesPage::kFitTo);
  EXPECT_EQ(page.species.fitFrom, 20);
  EXPECT_EQ(page.species.fitTo, 80);

  // Finishing the edit does not clear the fault: the message stays until the box gets a valid
  // text.
  page.TypePercentage(false, InclusionRulesPage::kFitTo, "150");
  page.FinishPercentage(false, InclusionRulesPage::kFitTo);
  EXPECT_EQ(page.Validate(), "Species Fit Range To: please enter a whole number between 0 and 100.");
  EXPECT_EQ(page.species.fitTo, 80) << "a refused text changes nothing";
  // 15 is valid but below the from end of 20, so from follows down to 15.
  page.TypePercentage(false, InclusionRulesPage::kFitTo, "15");
  page.FinishPercentage(false, InclusionRulesPage::kFitTo);
  EXPECT_EQ(page.Validate(), std::nullopt);
  EXPECT_EQ(page.species.fitTo, 15);
  EXPECT_EQ(page.species.fitFrom, 15);
}

TEST(SettingsPages, FitPercentagesRoundAndHoldToTheScale) {
  struct Case {
    float fraction;
    int percent;
  };
  // Halves round up, 12.5 to 13, and fractions outside 0 to 1 are held to 0 and 100.
  for (const Case& c : {Case{0.996f, 100}, Case{-0.2f, 0}, Case{0.125f, 13}, Case{1.7f, 100}, Case{0.3f, 30}})
    EXPECT_EQ(InclusionRulesPage::Percent(c.fraction), c.percent) << c.fraction;
  CProjectSettings settings;
  // Settings with from above to are put in order on loading: to is raised to 80, as SyncRange does
  // when its last argument names from as the end that leads.
  settings.sampleFit = {0.8f, 0.5f};
  const InclusionRulesPage page(settings);
  EXPECT_EQ(page.samples.fitFrom, 80);
  EXPECT_EQ(page.samples.fitTo, 80);
  int from = 80, to = 50;
  InclusionRulesPage::SyncRange(from, to, true);
  EXPECT_EQ(to, 80);
}

TEST(SettingsPages, ExclusionIntervalsShowAndStore) {
  CProjectSettings settings;  // every interval (0.01, 0): no exclusion
  // A from end above the to end marks an unused interval in the settings. The page shows it as (0,
  // 0) and must turn it back into (0.01, 0) when storing.
  InclusionRules2Page page(settings);
  EXPECT_EQ(page.envCorE, (InclusionRules2Page::Interval{0, 0}));
  page.Store(settings);
  EXPECT_EQ(settings.EnvCorE, (CProjectSettings::Range{0.01f, 0.0f}));

  // An interval of no width excludes nothing, not even the value 0.3 equal to both ends, so all
  // three values count and it is stored as unused.
  page.envCorE = {0.3f, 0.3f};
  const RuleValues values = std::vector<float>{-0.5f, 0.3f, 0.9f};
  EXPECT_EQ(InclusionRules2Page::CountText(page.envCorE, page.envTVal, values, std::nullopt), "3");
  page.Store(settings);
  EXPECT_EQ(settings.EnvCorE, (CProjectSettings::Range{0.01f, 0.0f}));

  // Now 0.3 lies inside the interval and is excluded, while -0.5 and 0.9 remain.
  page.envCorE = {-0.4f, 0.5f};
  EXPECT_EQ(InclusionRules2Page::CountText(page.envCorE, page.envTVal, values, std::nullopt), "2");
  // Without values for either rule there is nothing to count, and the text is two blanks.
  EXPECT_EQ(InclusionRules2Page::CountText(page.envCorE, page.envTVal, std::nullopt, std::nullopt), "  ");
  page.Store(settings);
  EXPECT_EQ(InclusionRules2Page(Reloaded(settings)).envCorE, page.envCorE);

  // A refused text keeps the last good limit and holds OK until it is corrected.
  page.Type(InclusionRules2Page::kEnvCorrelations, 1, "1.7");
  EXPECT_EQ(page.Validate(), "Env. variables correlations, To: please enter a number between -1 and 1.");
  EXPECT_EQ(page.envCorE[1], 0.5f);
  page.Type(InclusionRules2Page::kEnvCorrelations, 1, "0.6");
  EXPECT_EQ(page.Validate(), std::nullopt);
  EXPECT_EQ(page.envCorE[1], 0.6f);
  EXPECT_EQ(InclusionRules2Page::FormatEdit(0.5f, InclusionRules2Page::kCorrelation), "0.50");
  // Spin positions are hundredths, with halves rounded away from zero: -12.5 gives -13.
  EXPECT_EQ(InclusionRules2Page::SpinPosition(-0.125f, InclusionRules2Page::kCorrelation), -13);
}

TEST(SettingsPages, WeightsRelativeToAPositiveLargestOnlyAndZeroWeightNeverPasses) {
  // Each weight is divided by the largest: 1 / 4 = 0.25 and 2 / 4 = 0.5. When the largest is not
  // above zero there is no result, which avoids dividing by zero.
  EXPECT_EQ(RelativeWeights({1, 4, 2}), (std::vector<float>{0.25f, 1, 0.5f}));
  EXPECT_FALSE(RelativeWeights({0, 0, 0}).has_value());
  EXPECT_FALSE(RelativeWeights({-1, 0}).has_value());

  InclusionRulesPage::Ranges ranges;
  ranges.weightFrom = 0;
  const RuleValues weights = std::vector<float>{0, 0.5f, 1};
  // The weight of 0 fails although the range starts at 0. With the flag off, in the next check,
  // the weights are not applied and all three items pass.
  EXPECT_EQ(InclusionRulesPage::CountText(ranges, std::nullopt, std::nullopt, weights, nullptr, true, 3), "2");
  EXPECT_EQ(InclusionRulesPage::CountText(ranges, std::nullopt, std::nullopt, weights, nullptr, false, 3), "3");
  // Without values for any rule, every item passes, within the chosen group.
  const std::vector<std::uint8_t> group{1, 0, 1, 1};
  EXPECT_EQ(InclusionRulesPage::CountText(ranges, std::nullopt, std::nullopt, std::nullopt, nullptr, true, 4), "4");
  EXPECT_EQ(InclusionRulesPage::CountText(ranges, std::nullopt, std::nullopt, std::nullopt, &group, true, 4), "3");
  // The last argument is the number of items; with none and no values for any rule, the count is
  // unknown.
  EXPECT_EQ(InclusionRulesPage::CountText(ranges, std::nullopt, std::nullopt, std::nullopt, nullptr, true, 0), "??");
}

// A solution without sample fits, in a linear analysis without weights: the count is that of the
// samples, with or without a group chosen, never "??".
TEST(SettingsSheet, SamplesWithoutRuleValuesAreCountedAll) {
  static SolutionProject project;
  const std::size_t samples = project.Items(SolInfo::kSamp).size();
  ASSERT_GT(samples, 3u);
  CProjectSettings settings;
  SamplesGroup group;
  group.Init(project, 1, "first three");
  group.SetMembers({1, 2, 3});
  int chosenSamples = -1;
  ProjectSettingsSheet sheet(settings, project, 2, {}, {{&group}, &chosenSamples});
  sheet.OnPageShown(ProjectSettingsSheet::kInclusionRules);
  EXPECT_EQ(sheet.SampleCount(), std::to_string(samples));
  // List position 1 is the first group, since the groups follow an entry for no group; the project
  // itself stores -1 for none and 0 for the first.
  sheet.sampleGroups.selected = 1;
  EXPECT_EQ(sheet.SampleCount(), "3");
}

TEST(SettingsSheet, CountsFollowRulesGroupsAndAnalysisType) {
  CProjectSettings settings;
  SamplesGroup group;
  group.Init(SheetProject(), 1, "first three");
  group.SetMembers({1, 2, 3});
  int chosenSamples = -1;
  ProjectSettingsSheet sheet(settings, SheetProject(), 2, {}, {{&group}, &chosenSamples});
  EXPECT_EQ(sheet.SampleCount(), "??");  // before the page is shown
  sheet.OnPageShown(ProjectSettingsSheet::kInclusionRules);
  EXPECT_EQ(ProjectSettingsSheet::RememberedPage(), ProjectSettingsSheet::kInclusionRules);
  EXPECT_FALSE(sheet.Items().sampleWeights.has_value());  // a linear analysis has no weight rules
  const std::size_t samples = SheetProject().Items(SolInfo::kSamp).size();
  EXPECT_EQ(sheet.SampleCount(), std::to_string(samples));
  sheet.rules.samples.fitFrom = 50;  // fits i / n from 0.5 up
  // Sample i passes when i / n is at least 0.5, which drops the first (n + 1) / 2 samples in whole
  // numbers: with n = 5, samples 0 to 2 fail and 2 remain.
  EXPECT_EQ(sheet.SampleCount(), std::to_string(samples - (samples + 1) / 2));
  // The rule is lifted before the group is chosen, because the group's three samples have the
  // lowest fits and the rule would hold them back.
  sheet.rules.samples.fitFrom = 0;
  ASSERT_TRUE(sheet.sampleGroups.HasGroups());
  sheet.sampleGroups.selected = 1;
  EXPECT_EQ(sheet.SampleCount(), "3");
  // The species have no fits and a linear analysis no weights: no rule holds any back.
  EXPECT_EQ(sheet.SpeciesCount(), std::to_string(SheetProject().Items(SolInfo::kSpec).size()));
  EXPECT_EQ(chosenSamples, -1);  // the choice reaches the project on OK only

  // Stored unchanged, nothing is modified except the chosen group.
  EXPECT_TRUE(sheet.StoreNewValues());
  EXPECT_EQ(chosenSamples, 0);
  // A new sheet on the stored state starts with the group already chosen, so storing it again
  // reports no change.
  ProjectSettingsSheet same(settings, SheetProject(), 2, {}, {{&group}, &chosenSamples});
  same.OnPageShown(ProjectSettingsSheet::kInclusionRules);
  EXPECT_FALSE(same.StoreNewValues());
  ProjectSettingsSheet flipped(settings, SheetProject(), 2, {}, {{&group}, &chosenSamples});
  // One changed field on another page is enough to report a change, even though no page was shown.
  flipped.contents.flipVertical = true;
  EXPECT_TRUE(flipped.StoreNewValues());

  // Analysis type 5 brings the weight rules that type 2 lacks. No groups are passed, so the sheet
  // must also work without them.
  ProjectSettingsSheet unimodal(settings, SheetProject(), 5, {}, {});
  unimodal.OnPageShown(ProjectSettingsSheet::kInclusionRules2);
  EXPECT_EQ(ProjectSettingsSheet::RememberedPage(), ProjectSettingsSheet::kInclusionRules2);
  EXPECT_TRUE(unimodal.Items().sampleWeights.has_value());
  EXPECT_NE(unimodal.EnvironmentalCount(), "  ");
}

// Every number field of the graphing program, through the model its dialog keeps: a text is
// taken only when the whole of it is a number in range; anything else gets the message that
// names the field and its range.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ZoomChoice.h"
#include "graph/pages/DiagramPropertiesPages.h"
#include "graph/pages/FontPage.h"
#include "graph/pages/LineSymbolPages.h"
#include "graph/pages/ModelOptionPages.h"
#include "graph/settings/GlobalSettings.h"
#include "models/dialogs/RescalingDlg.h"
#include "plots/AxesRangeDlg.h"
#include "plots/LblAndTransDlg.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "project/commands/ImportPRCDlg.h"
#include "project/document/ProjectDoc.h"
#include "project/document/ProjectSettings.h"
#include "project/prompts/EditFloatDlg.h"
#include "project/scores/ScoresBag.h"
#include "project/settings/AppearancePage.h"
#include "project/settings/InclusionRules2Page.h"
#include "project/settings/InclusionRulesPage.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

using Take = std::function<std::optional<std::string>(const std::string&)>;

// One row of the table. The test builds the expected refusal from name and range, and types good
// and outside into take, which returns the refusal message or nullopt when the text is accepted.
struct Field {
  const char* name;
  const char* range;  // as the message gives it
  // Also used as good + "x", which has to be refused, so this must be a plain number that a
  // trailing letter spoils.
  const char* good;
  // A text that must get the range message. It need not lie beyond the limits: where a whole
  // number is asked for, a fraction serves too, such as 2.5 for 1 to 32 or 3.5 for 0 to 50.
  const char* outside;
  Take take;
  bool blankKeepsValue = false;  // attribute pages: a blank size leaves each object's own
};

// Makes the check for a page that keeps its field as a public string. A new page is built from
// default settings for each typed text, so one refused text cannot affect the next. The page's
// other fields keep what the defaults gave them and must pass Validate, or its message would name
// another field.
template <typename Page>
Take PageText(std::string Page::*text) {
  return [text](const std::string& typed) {
    Page page{graph::DiagramSettings()};
    page.*text = typed;
    return page.Validate();
  };
}

// In the rows below, end 0 goes with the From field of a rule and end 1 with its To field.
Take Rules2(grapher::InclusionRules2Page::Rule rule, int end) {
  return [rule, end](const std::string& typed) {
    grapher::InclusionRules2Page page{grapher::CProjectSettings()};
    page.Type(rule, end, typed);
    return page.Validate();
  };
}

// The flag picks the samples' percentages when true and the species' when false; the rows' names
// follow the same split.
Take FitAndWeight(bool samples, grapher::InclusionRulesPage::Percentage which) {
  return [samples, which](const std::string& typed) {
    grapher::InclusionRulesPage page{grapher::CProjectSettings()};
    page.TypePercentage(samples, which, typed);
    return page.Validate();
  };
}

// This page reports through a bool and an output string, so the result is turned round here: true
// becomes nullopt, false becomes the message.
Take Wrap(grapher::AppearancePage::Wrap which) {
  return [which](const std::string& typed) -> std::optional<std::string> {
    grapher::AppearancePage page{grapher::CProjectSettings()};
    page.TypeWrap(which, typed);
    std::string message;
    return page.Validate(message) ? std::nullopt : std::optional(message);
  };
}

// A partial RDA of the example, with four Regr axes for the PRC dialog's curves.
struct PartialRda {
  // Must stay declared before project: the project's initializer uses the shell, and members are
  // destroyed in reverse order, so the shell outlives the project.
  ScriptedProjectShell shell;
  // Can be null when the example could not be opened, so the row that uses it tests the pointer
  // first.
  std::unique_ptr<grapher::ProjectDoc> project = testfiles::ProjectFromCon(
      testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Rda, .covariables = "valley_cov.dta"}) / "run.con",
      shell);
};

// Builds the table anew at each call. The lambdas capture nothing from here, and the helpers'
// lambdas hold copies of their arguments, so the rows stay valid after the return.
std::vector<Field> Fields() {
  using graph::PropertiesPage1;
  using graph::PropertiesPage2;
  using Rules = grapher::InclusionRules2Page;
  using graph::plots::LblAndTransDlg;
  // The name and range texts must match the messages to the letter, since the test compares whole
  // strings.
  return {
      {"Scaling [%]", "a whole number between 1 and 500", "250", "600",
       [](const std::string& typed) {
         gradplot::ZoomChoice zoom(1.0, 80, 60);
         zoom.typePercent(typed);
         return zoom.problem();
       }},
      {"Species Fit Range From", "a whole number between 0 and 100", "20", "150",
       FitAndWeight(false, grapher::InclusionRulesPage::kFitFrom)},
      {"Samples Lower Axis Minimum Fit", "a whole number between 0 and 100", "5", "-5",
       FitAndWeight(true, grapher::InclusionRulesPage::kMinAxisFit)},
      {"Samples Weight Range To", "a whole number between 0 and 100", "100", "101",
       FitAndWeight(true, grapher::InclusionRulesPage::kWeightTo)},
      {"Env. variables t-values, From", "a number between -100 and 100", "-2.5", "101", Rules2(Rules::kEnvTValues, 0)},
      {"Env. variables correlations, To", "a number between -1 and 1", "0.4", "1.5", Rules2(Rules::kEnvCorrelations, 1)},
      {"Supplem. variables t-values, To", "a number between -100 and 100", "3", "-150", Rules2(Rules::kSupplTValues, 1)},
      {"Supplem. variables correlations, From", "a number between -1 and 1", "-0.3", "-2",
       Rules2(Rules::kSupplCorrelations, 0)},
      {"Wrap after (sections)", "a whole number between 1 and 8", "4", "9", Wrap(grapher::AppearancePage::kSectionsWrap)},
      {"Wrap after ... items", "a whole number between 1 and 32", "12", "2.5", Wrap(grapher::AppearancePage::kItemsWrap)},
      {"Horizontal axis, Add value", "a number between -1000000 and 1000000", "1.9", "2e6",
       [](const std::string& typed) -> std::optional<std::string> {
         const graph::plots::testing::StubPlotHost host;
         graph::plots::CPlotContentsOrd contents(host.Host());
         contents.horizontalTitle = "Samp.1";
         std::vector<float> x{0, 2};
         LblAndTransDlg dialog(contents, true, false, "", &x, nullptr, nullptr, true);
         // The log transform is chosen before the constant is typed, so that the constant is
         // checked for a transform in use.
         dialog.ChooseTransform(LblAndTransDlg::kX, LblAndTransDlg::kLog);
         dialog.TypeConstant(LblAndTransDlg::kX, typed);
         const auto problem = dialog.Validate();
         return problem ? std::optional(problem->message) : std::nullopt;
       }},
      {"Vertical axis To", "a number between -1000000 and 1000000", "25", "1e7",
       [](const std::string& typed) -> std::optional<std::string> {
         float hFrom = 0, hTo = 1, vFrom = 0, vTo = 1;
         bool fixed = false;
         graph::plots::AxesRangeDlg dialog(hFrom, hTo, vFrom, vTo, fixed);
         // The first three texts are valid, which leaves the typed vertical end as the one thing
         // to refuse. With 25 the vertical axis runs from 0 to 25; 1e7 is ten times the upper
         // limit.
         const auto problem = dialog.Exchange("0", "1", "0", typed);
         return problem ? std::optional(problem->message) : std::nullopt;
       }},
      {"Species scores", "a number between 0.01 and 100", "2", "0.001",
       [](const std::string& typed) {
         grapher::ScoresBag species, samples, explanatory;
         models::RescalingDlg dialog(species, samples, explanatory);
         // The other two factors are a valid 1, so a refusal can come from the first one alone.
         return dialog.SetFactorTexts({typed, "1", "1"});
       }},
      {"Aspect ratio", "a number between 0.1 and 10", "0.5", "11",
       [](const std::string& typed) {
         // These limits belong to the prompt's caller and not to the prompt, and the message has
         // to repeat them: 0.1f and 10 must read as "between 0.1 and 10".
         const float value = 1, low = 0.1f, high = 10;
         grapher::EditFloatDlg prompt(&value, &low, &high, "Aspect ratio");
         return prompt.TakeText(typed);
       }},
      {"Principal curves to create", "a whole number between 1 and 4", "4", "5",
       [](const std::string& typed) {
         // Static, so the analysis run is copied and opened at the first typed text and then
         // shared by the later ones. The upper limit of 4 in this row goes with the four axes of
         // that run.
         static PartialRda rda;
         // This text equals neither the expected message nor nullopt, so a missing project shows
         // up as failed checks instead of a null dereference on the next line.
         if (!rda.project) return std::optional<std::string>("no project");
         const grapher::ImportPRCDlg dialog(*rda.project, rda.shell);
         // Receives the number read; the row looks at the message and leaves the number unchecked.
         int curves = 0;
         return dialog.ReadCurves(typed, curves);
       }},
      {"Expansion ratio", "a whole number between 2 and 5", "3", "6", PageText(&PropertiesPage1::expansion)},
      {"Tension", "a number between 0.01 and 10", "0.5", "0", PageText(&PropertiesPage1::tension)},
      {"Plotting resolution", "a whole number between 5 and 100", "40", "4", PageText(&PropertiesPage1::resolution)},
      {"Symbols size From", "a number between 0.0001 and 1", "0.001", "1.5", PageText(&PropertiesPage2::sizeMin)},
      {"Symbols size To", "a number between 0.0001 and 1", "0.9", "0", PageText(&PropertiesPage2::sizeMax)},
      {"Horizontal space for vertical axis [%]", "a whole number between 2 and 25", "10", "30",
       PageText(&PropertiesPage2::vertAxisSpace)},
      {"Vertical space for horizontal axis [%]", "a whole number between 2 and 25", "5", "1",
       PageText(&PropertiesPage2::horzAxisSpace)},
      {"Left margin [%]", "a whole number between 0 and 50", "7", "51", PageText(&PropertiesPage2::marginLeft)},
      {"Right margin [%]", "a whole number between 0 and 50", "0", "-1", PageText(&PropertiesPage2::marginRight)},
      {"Top margin [%]", "a whole number between 0 and 50", "50", "60", PageText(&PropertiesPage2::marginTop)},
      {"Bottom margin [%]", "a whole number between 0 and 50", "3", "3.5", PageText(&PropertiesPage2::marginBottom)},
      {"Inner tickmarks length [%]", "a number between 0 and 100", "12.5", "101", PageText(&PropertiesPage2::innerTick)},
      {"Outer tickmarks length [%]", "a number between 0 and 10", "1", "10.5", PageText(&PropertiesPage2::outerTick)},
      {"Threshold to enter", "a number between 0.0001 and 0.1", "0.05", "0.2",
       [](const std::string& typed) {
         graph::GlmOptionsPage page(graph::GlmOptions(), false);
         page.selection = true;  // the threshold is in use
         page.threshold = typed;
         return page.Validate();
       }},
      {"DF of the first predictor", "a number between 1 and 6", "2.5", "7",
       [](const std::string& typed) {
         graph::GamOptionsPage page(graph::GamOptions(), true);
         page.df1 = typed;
         return page.Validate();
       }},
      {"Alpha (span)", "a number between 0.01 and 10", "0.75", "0.001",
       [](const std::string& typed) {
         graph::LoessOptionsPage page(graph::LoessOptions(), false);
         page.span = typed;
         return page.Validate();
       }},
      {"Font size", "a number between 0.005 and 0.5", "0.03", "0.6",
       [](const std::string& typed) {
         graph::FontPage page({});
         page.TypeSize(typed);
         return page.Validate();
       },
       true},
      {"Line width", "a number between 0.0001 and 0.05", "0.002", "0.1",
       [](const std::string& typed) {
         graph::LinePage page;
         page.TypeWidth(typed);
         return page.Validate();
       },
       true},
  };
}

// Runs each row through the refused texts, then a decimal comma, then the good value between
// spaces. EXPECT is used throughout, so one failing field does not hide the others.
TEST(NumberFields, TakeOnlyAWholeNumberInRangeAndOtherwiseNameTheFieldAndRange) {
  for (const Field& field : Fields()) {
    // For the Tension row this gives "Tension: please enter a number between 0.01 and 10."
    const std::string expected = std::string(field.name) + ": please enter " + field.range + ".";
    const std::string good = field.good;
    // The third text catches a parser that stops at the first bad character: "250x" begins with a
    // valid 250 and must still be refused.
    for (const std::string& bad : {std::string("abc"), std::string(" "), good + "x", std::string(field.outside)}) {
      if (bad == " " && field.blankKeepsValue) continue;
      EXPECT_EQ(field.take(bad), expected) << field.name << " took \"" << bad << "\"";
    }
    // A decimal comma is refused with the advice to type a point, where the field takes fractions.
    const bool whole = std::string(field.range).rfind("a whole number", 0) == 0;
    // The comma is noticed before the range: a correlation field, limited to -1 to 1, still gets
    // the advice about the point although 1.9 would be too large for it.
    EXPECT_EQ(field.take("1,9"), whole ? expected : std::string(field.name) + ": please use a decimal point: 1.9, not 1,9.")
        << field.name;
    // Spaces around a number are ignored, so " 250 " is accepted, while the lone space above is
    // not a number.
    EXPECT_EQ(field.take(" " + good + " "), std::nullopt) << field.name << " refused " << good;
  }
}

}  // namespace

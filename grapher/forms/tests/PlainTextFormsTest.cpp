// Names, descriptions and summaries come from the project's files: every place that shows one
// shows it as plain text, so markup in a name is neither rendered nor followed.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/PromptForms.h"
#include "forms/SelectionForms.h"
#include "forms/SummaryForms.h"
#include "forms/SummaryGrid.h"
#include "dialogs/PlainText.h"
#include "project/prompts/EditTextDlg.h"
#include "project/selections/GroupRuleChoice.h"
#include "project/selections/SamplesGroup.h"
#include "project/summaries/SampleSummary.h"
#include "project/tests/RecordingMessages.h"
#include "project/tests/SolutionProject.h"

namespace {

// The name holds both a style tag and an image reference, so a label that treated it as rich text
// would change the text and try to load the image.
const std::string kMarkupName = "<b>Carex</b> <img src=\"nowhere.png\">";

// Built on the first call and shared by the later ones, so the group and its rule refer to the
// same project.
SolutionProject& MarkupProject() {
  static SolutionProject project;
  return project;
}

// One place that shows file text: a name for failure messages and a function that builds its
// widget when its turn comes.
struct MarkupPlace {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

TEST(PlainTextForms, FileTextShowsAsPlainTextInEveryPlace) {
  RecordingMessages messages;
  grapher::EditTextDlg prompt("x", kMarkupName);
  grapher::SamplesGroup group;
  group.Init(MarkupProject(), 1, kMarkupName);
  grapher::GroupRuleChoice rule(group, MarkupProject());
  grapher::SpeciesSummary species;
  species.part.source = kMarkupName;
  species.n2 = kMarkupName;
  // The grid is given the address of this string, so it must outlive the widget built from it.
  const std::string value = kMarkupName;
  const MarkupPlace places[] = {
      {"the prompt of an edited text", [&] { return std::make_unique<gradplot::EditTextForm>(prompt); }},
      {"a group's name in its rule", [&] { return std::make_unique<gradplot::ModifyGroupForm>(rule, messages); }},
      {"a variable's summary",
       [&] { return std::make_unique<gradplot::AnyVariableSummaryDialog>(kMarkupName, 3, 1, true); }},
      {"a sample's summary",
       [&] {
         auto dialog = std::make_unique<gradplot::SampleSummaryDialog>();
         dialog->Show("s", species, {}, {}, {});
         return std::unique_ptr<QWidget>(std::move(dialog));
       }},
      {"a model summary's values",
       [&] {
         auto widget = std::make_unique<QWidget>();
         std::vector<QLabel*> shown;
         // Setting the layout makes the widget the parent of the labels in it; without that
         // findChildren would not see them.
         widget->setLayout(gradplot::SummaryGrid({{"F:", &value, "tip"}}, 1, true, shown));
         return widget;
       }},
  };
  for (const MarkupPlace& place : places) {
    const std::unique_ptr<QWidget> widget = place.make();
    // Counts the labels that carry the name. A place that showed it nowhere would otherwise pass
    // without a single check.
    int showing = 0;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
      // Looks for the name inside the text, since a place may put words of its own around it.
      // Other labels are passed over and may have any format.
      if (label->text().toStdString().find(kMarkupName) == std::string::npos) continue;
      ++showing;
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << place.name;
    }
    EXPECT_GT(showing, 0) << place.name << ": the text is shown";
  }
}

TEST(PlainTextForms, ATooltipShowsItsTextAsItStands) {
  const QString tip = platform::plainToolTip(QString::fromStdString(kMarkupName));
  // Qt guesses whether a tip is rich text. The converted tip has to be taken for rich text, so
  // that its escapes are turned back into the original characters.
  ASSERT_TRUE(Qt::mightBeRichText(tip)) << "Qt renders it as the converted text, not the markup";
  QTextDocument shown;
  shown.setHtml(tip);
  EXPECT_EQ(shown.toPlainText().toStdString(), kMarkupName);
  EXPECT_TRUE(platform::plainToolTip(QString()).isEmpty());
}

}  // namespace

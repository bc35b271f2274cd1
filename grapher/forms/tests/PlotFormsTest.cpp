// The windows of plot construction as the user works them: the range of the axes and the labels
// and transformations refuse bad numbers with a message and stay open, take good ones on OK; and
// the dialogs the program gives the plot contents open their own forms and report OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "forms/BinomialTotalForm.h"
#include "forms/ContourLevelsForm.h"
#include "forms/ModelForms.h"
#include "forms/PlotForms.h"
#include "forms/PromptForms.h"
#include "forms/tests/UserActions.h"
#include "models/dialogs/BinomialTotalDlg.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "project/imports/DataFile.h"
#include "project/imports/DataTable.h"
#include "project/lists/InteractionList.h"
#include "project/prompts/EditFloatDlg.h"
#include "project/scores/ScoresRange.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"

namespace {

using formtest::button;
using formtest::showActive;
using formtest::typeOver;
using formtest::kCancel;
using formtest::kOk;

// "Range of diagram axes" over the limits -1..1 and -2..2.
class AxesRangeFormTest : public ::testing::Test {
 protected:
  // The model works on the fixture's own limits and flag, so a test reads the outcome of OK
  // straight from those members. The form must be the active window, or the focus checks would
  // fail.
  gradplot::AxesRangeForm& Open(bool fixedRange) {
    fixed = fixedRange;
    model = std::make_unique<graph::plots::AxesRangeDlg>(hFrom, hTo, vFrom, vTo, fixed);
    form = std::make_unique<gradplot::AxesRangeForm>(*model, messages);
    EXPECT_TRUE(showActive(*form));
    return *form;
  }
  float hFrom = -1, hTo = 1, vFrom = -2, vTo = 2;
  bool fixed = false;
  RecordingMessages messages;
  // Members are destroyed in reverse order, so the form goes before the model it was built on.
  std::unique_ptr<graph::plots::AxesRangeDlg> model;
  std::unique_ptr<gradplot::AxesRangeForm> form;
};

TEST_F(AxesRangeFormTest, AnUnorderedOrNonNumericLimitKeepsTheFormOpenOnItsField) {
  gradplot::AxesRangeForm& form = Open(false);
  EXPECT_FALSE(form.Edit(0)->isEnabled());
  form.Fixed()->click();
  EXPECT_TRUE(form.Edit(3)->isEnabled());

  struct Case {
    const char* limits[4];
    int field;  // the one that keeps the focus
    const char* message;
    int helpId;
  };
  // In the first case From 2 lies above To 1 and the focus goes to field 1, the To edit; the
  // vertical pair 3 and -3 ends likewise on field 3, with a help number of its own. Text that is
  // no number, or one beyond the limits, keeps the focus on its own field and has help number 0.
  const Case cases[] = {
      {{"2", "1", "-2", "2"}, 1, "Error: TO must be larger than FROM", 502},
      {{"-1", "1", "3", "-3"}, 3, "Error: TO must be larger than FROM", 503},
      {{"-1", "1", "low", "2"}, 2, "Vertical axis From: please enter a number between -1000000 and 1000000.", 0},
      {{"-2000000", "1", "-2", "2"}, 0,
       "Horizontal axis From: please enter a number between -1000000 and 1000000.", 0},
  };
  for (const Case& c : cases) {
    // The form stays open between the cases, so all four fields are typed anew to clear what the
    // case before left.
    for (int i = 0; i < 4; ++i) typeOver(form.Edit(i), QString::fromLatin1(c.limits[i]));
    // Cleared for each case, so that the count of one below belongs to this click alone.
    messages.shown.clear();
    button(form, kOk)->click();
    EXPECT_TRUE(form.isVisible()) << c.message;
    ASSERT_EQ(messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(messages.shown[0].helpId, c.helpId) << c.message;
    EXPECT_TRUE(form.Edit(c.field)->hasFocus()) << c.message;
  }
  // Four refusals have written nothing, not even the choice of a fixed range that was clicked at
  // the start.
  EXPECT_FALSE(fixed);
  EXPECT_EQ(hFrom, -1);

  const char* good[4] = {"-1.5", "1.75", "0", "2.5"};
  for (int i = 0; i < 4; ++i) typeOver(form.Edit(i), QString::fromLatin1(good[i]));
  button(form, kOk)->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(fixed);
  // The typed numbers are exact in binary, so the floats can be compared for equality.
  EXPECT_EQ(std::vector<float>({hFrom, hTo, vFrom, vTo}), (std::vector<float>{-1.5f, 1.75f, 0, 2.5f}));
}

TEST_F(AxesRangeFormTest, ResettingTheRangeIgnoresTheOrderOfTheLimits) {
  gradplot::AxesRangeForm& form = Open(true);
  EXPECT_EQ(form.Edit(1)->text(), "1");
  // 5 lies above the To limit of 1, so a fixed range would be refused with it. Once the range is
  // automatic, OK must neither complain nor store the 5.
  typeOver(form.Edit(0), "5");
  // The automatic choice is reached as the radio button that is not Fixed().
  for (QRadioButton* radio : form.findChildren<QRadioButton*>())
    if (radio != form.Fixed()) radio->click();
  EXPECT_FALSE(form.Edit(0)->isEnabled());
  button(form, kOk)->click();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(fixed);
  EXPECT_EQ(hFrom, -1) << "the automatic range keeps the limits";
}

// The check boxes of the labels and transformations in the order the form shows them.
QCheckBox* Tick(const QDialog& form, const char* text, int nth) {
  // The count rises only on boxes with the wanted text, because the text is compared first. So nth
  // numbers the boxes of that text from 0, whatever boxes stand between them; null means there is
  // no such box.
  int seen = 0;
  for (QCheckBox* box : form.findChildren<QCheckBox*>())
    if (box->text() == QLatin1String(text) && seen++ == nth) return box;
  return nullptr;
}

// "Labels and Transformations" of both axes of contents whose titles the test sets.
class LblAndTransFormTest : public ::testing::Test {
 protected:
  using D = graph::plots::LblAndTransDlg;
  // The titles are read from the contents here, so a test that wants some sets them before
  // calling. The null pointer in place of a third set of values is why the attribute's
  // transformations are disabled.
  gradplot::LblAndTransForm& Open() {
    model = std::make_unique<D>(contents, true, true, "", &x, &y, nullptr, true);
    form = std::make_unique<gradplot::LblAndTransForm>(*model, messages);
    EXPECT_TRUE(showActive(*form));
    return *form;
  }
  const graph::plots::testing::StubPlotHost plotHost;
  graph::plots::CPlotContentsOrd contents{plotHost.Host()};
  std::vector<float> x{0, 1, 3};
  // -20 serves two checks: it is too far out for the exponential, and being negative it allows
  // only whole powers.
  std::vector<float> y{-20, -1, 5};
  RecordingMessages messages;
  std::unique_ptr<D> model;
  std::unique_ptr<gradplot::LblAndTransForm> form;
};

TEST_F(LblAndTransFormTest, ABadConstantKeepsTheValuesUntilAGoodOneTransformsThem) {
  contents.horizontalTitle = "Axis 1";
  contents.verticalTitle = "Axis 2";
  gradplot::LblAndTransForm& form = Open();
  EXPECT_FALSE(form.Transform(D::kY, D::kExp)->isEnabled()) << "values beyond -17..17";
  EXPECT_FALSE(form.Transform(D::kAttribute, D::kNone)->isEnabled()) << "no attribute values";

  // The proposed label follows the typed constant.
  form.Transform(D::kX, D::kLog)->click();
  // x starts at 0, whose logarithm does not exist; with the proposed constant 1 the smallest value
  // becomes log 1, which is 0.
  EXPECT_EQ(form.Constant(D::kX)->text(), "1");
  EXPECT_EQ(form.Label(D::kX)->text(), "LOG(Axis 1 + 1)");
  typeOver(form.Constant(D::kX), "2");
  EXPECT_EQ(form.Label(D::kX)->text(), "LOG(Axis 1 + 2)");
  // Number 0 is the horizontal axis's box in both cases, as the checks of its title and of kX
  // after OK show.
  Tick(form, "Show label", 0)->click();
  Tick(form, "Jitter values", 0)->click();

  // Negative values take whole powers only.
  form.Transform(D::kY, D::kPower)->click();
  EXPECT_EQ(form.Constant(D::kY)->text(), "2");
  // A label typed by hand replaces the proposed one and must survive the later changes of the
  // constant, to 2.5 and then to 3.
  typeOver(form.Label(D::kY), "Cubed");
  typeOver(form.Constant(D::kY), "2.5");
  button(form, kOk)->click();
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "C must be 2, 3, or 4");
  EXPECT_EQ(messages.shown[0].helpId, 616);
  EXPECT_TRUE(form.Constant(D::kY)->hasFocus());
  // The logarithm of x was valid, yet x and its title are unchanged: OK checks both axes before it
  // transforms either. Were x transformed at the refused OK, the second OK would take its
  // logarithm twice.
  EXPECT_EQ(x, (std::vector<float>{0, 1, 3}));
  EXPECT_EQ(contents.horizontalTitle, "Axis 1");

  typeOver(form.Constant(D::kY), "3");
  button(form, kOk)->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(contents.showHorizontalTitle);
  EXPECT_EQ(contents.horizontalTitle, "LOG(Axis 1 + 2)");
  EXPECT_EQ(contents.verticalTitle, "Cubed");
  EXPECT_TRUE(model->variables[D::kX].jitter);
  // The last x is 3, and 3 + 2 = 5, so the value is the natural logarithm of 5.
  EXPECT_FLOAT_EQ(x[2], static_cast<float>(std::log(5.0)));
  // The cubes keep their signs: -20 gives -8000, -1 gives -1 and 5 gives 125.
  EXPECT_EQ(y, (std::vector<float>{-8000, -1, 125}));
}

TEST_F(LblAndTransFormTest, ATransformKeepsTheLabelsTypedForAxesWithoutTitles) {
  gradplot::LblAndTransForm& form = Open();
  // The labels are typed before a transformation is chosen, and the contents have no titles to
  // build a proposal from, so choosing one must leave them alone.
  typeOver(form.Label(D::kX), "Depth");
  typeOver(form.Label(D::kY), "Cover");
  form.Transform(D::kX, D::kLog)->click();
  form.Transform(D::kY, D::kPower)->click();
  EXPECT_EQ(form.Label(D::kX)->text(), "Depth");
  EXPECT_EQ(form.Label(D::kY)->text(), "Cover");
  button(form, kOk)->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(contents.horizontalTitle, "Depth");
  EXPECT_EQ(contents.verticalTitle, "Cover");
}

// Answers the modal dialogs opened meanwhile: the first with the given button, any later one
// (after an OK refused) with Cancel, so that a refusal cannot leave the test waiting.
class DialogAnswers {
 public:
  // Create it just before the call that opens the dialog. That call blocks, and the timer fires
  // from the dialog's own event loop.
  explicit DialogAnswers(QDialogButtonBox::StandardButton first) {
    // The lambda holds this object's address. That is sound because the timer is a member: when
    // the object goes, so do the timer and its connection.
    QObject::connect(&timer_, &QTimer::timeout, [this, first] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // No dialog is open yet, or the last has just closed; the next tick looks again.
      if (!dialog) return;
      // Through a reference typeid gives the class of the actual object, so the concrete form is
      // recorded and not QDialog.
      const QDialog& shownForm = *dialog;
      shown.emplace_back(typeid(shownForm));
      // The form has been recorded already, so a size of 1 means this is the first dialog. A
      // second tick on a dialog still open after OK finds a size of 2 and cancels it.
      button(shownForm, shown.size() == 1 ? first : kCancel)->click();
    });
    // The timer repeats every 20 ms until the object is destroyed.
    timer_.start(20);
  }
  std::vector<std::type_index> shown;

 private:
  QTimer timer_;
};

// No data files and no imported variables: a binomial total can only be a constant.
struct NoData : grapher::DataTableProject, grapher::ImportTarget {
  // Null stands for no data file at this number, whichever is asked for.
  const grapher::CVarCollection* GetDataCollection(int) const override { return nullptr; }
  std::vector<std::uint8_t> GetDataSampleMask(int) const override { return {}; }
  void GetSolutionSamples(std::vector<int>&, std::vector<grapher::TaggedLabel>&) const override {}
  grapher::CVarCollection& GetImportedCollection() override { return imported; }
  grapher::InteractionList& GetImportedPairs() override { return pairs; }
  grapher::CVarCollection imported;
  grapher::InteractionList pairs;
};

TEST(QtPlotDialogs, EachOpensItsFormAndReportsOkAndCancel) {
  using Dialogs = gradplot::QtPlotDialogs;
  struct Entry {
    const char* name;
    // The class of form that the call is expected to open, compared with what DialogAnswers saw.
    std::type_index form;
    // On fresh data; true for OK (the contour levels report nothing: true when they were replaced).
    std::function<bool(Dialogs&)> open;
  };
  const Entry entries[] = {
      {"labels and transformations", typeid(gradplot::LblAndTransForm),
       [](Dialogs& dialogs) {
         // The host is declared before the contents that are built from it, and so is destroyed
         // after them.
         const graph::plots::testing::StubPlotHost plotHost;
         graph::plots::CPlotContentsOrd contents(plotHost.Host());
         std::vector<float> x{1, 2};
         return dialogs.LabelsAndTransformations(contents, true, false, "", &x, nullptr, nullptr, true);
       }},
      {"rescaling", typeid(gradplot::RescalingForm),
       [](Dialogs& dialogs) {
         grapher::ScoresRangePair pair;
         pair.horizontal.Compute({-1, 2});
         pair.vertical.Compute({-1, 1});
         grapher::ScoresBag species, samples, explanatory;
         species.Add(pair);
         return dialogs.ApproveRescaling(species, samples, explanatory);
       }},
      {"value", typeid(gradplot::EditFloatForm),
       [](Dialogs& dialogs) {
         const float value = 0.5f, lowest = 0, highest = 1;
         grapher::EditFloatDlg prompt(&value, &lowest, &highest);
         return dialogs.EditValue(prompt);
       }},
      {"binomial total", typeid(gradplot::BinomialTotalForm),
       [](Dialogs& dialogs) {
         NoData project;
         models::BinomialTotalDlg dialog(project, project, 6, {0, 1}, models::BinomialTotalDlg::kSampleItems);
         return dialogs.ChooseBinomialTotal(dialog);
       }},
      {"contour levels", typeid(gradplot::ContourLevelsForm),
       [](Dialogs& dialogs) {
         std::vector<double> levels{4, 2};
         models::ContourLevelsDlg dialog(levels, 0, 10);
         dialogs.ApproveContourLevels(dialog);
         // The levels start out of order as 4, 2. OK puts them back sorted as 2, 4 while Cancel
         // leaves them, so the comparison tells the two apart although the call itself returns
         // nothing.
         return levels == std::vector<double>{2, 4};
       }},
  };
  RecordingMessages messages;
  Dialogs dialogs(messages, nullptr);
  for (const Entry& entry : entries) {
    for (const auto answer : {kOk, kCancel}) {
      // A new object for each turn starts with an empty record, and its timer is gone before the
      // next dialog opens.
      DialogAnswers answers(answer);
      EXPECT_EQ(entry.open(dialogs), answer == kOk) << entry.name;
      // Exactly one entry is expected. A refused OK would be followed by a Cancel and leave two,
      // so this also shows that the first answer closed the dialog.
      EXPECT_EQ(answers.shown, std::vector<std::type_index>{entry.form}) << entry.name;
    }
  }
  // The forms were opened with acceptable data, so no answer may have led to a message.
  EXPECT_TRUE(messages.shown.empty()) << messages.Texts();
}

}  // namespace

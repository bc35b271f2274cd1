/*
 * Checks the summary dialogs by filling their models with small fixed data and reading back the
 * labels, list rows and clipboard text the user would get. The numeric dialog is also copied from,
 * painted and closed. The other two are only filled and read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "forms/SummaryForms.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarFloat.h"

namespace gradplot {
namespace {

TEST(SummaryFormsTest, NumericSummaryShowsItsValuesAndCopiesThem) {
  RecordingMessages messages;
  FloatSummaryDialog dialog(messages);
  grapher::CVarFloat values("pH", 0);
  values.SetValues({1, 2, 3, 4, 4.5f, 6});
  const std::vector<unsigned char> mask{1, 1, 0, 1, 1, 1, 1};
  dialog.Model().SetInfo(&values, "pH", &mask, nullptr);
  ASSERT_TRUE(dialog.Refresh());
  // Refresh reports whether there was something new to show, so a second call without another
  // SetInfo returns false.
  EXPECT_FALSE(dialog.Refresh());
  dialog.show();
  // The six values add up to 20.5, and 20.5 / 6 gives 3.4166667 in single precision.
  const auto labels = dialog.findChildren<QLabel*>();
  // The mean with the digits that read back as its single-precision value.
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == " 3.4166667"; }));
  QPushButton* copy = nullptr;
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == "&Copy") copy = b;
  ASSERT_TRUE(copy && copy->isEnabled());
  copy->click();
  // Fourteen characters cover the header line and the start of the first data row, index 1 with
  // value 1.
  EXPECT_EQ(QApplication::clipboard()->text().left(14), "Indices\tpH\n1\t1");
  // Grabbing renders the dialog into a pixmap, so its painting runs as well.
  EXPECT_FALSE(dialog.grab().isNull());
  // Set by hand so that the test can see reject() clear it.
  dialog.visibleFlag = true;
  dialog.reject();
  EXPECT_FALSE(dialog.visibleFlag);
  EXPECT_TRUE(dialog.isHidden());
}

TEST(SummaryFormsTest, LabelAndSampleSummaries) {
  RecordingMessages messages;
  grapher::LabelVSummary model;
  const std::vector<int> items{3, 7};
  model.SetInfo({"Achi mill", "Agro stol"}, "SpecLabels", 2, nullptr, &items);
  LabelSummaryDialog labels(model, messages);
  ASSERT_EQ(labels.List()->count(), 2);
  // The number in brackets comes from items, not from the row: row 1 shows 7.
  EXPECT_EQ(labels.List()->item(1)->text(), "[7] Agro stol");

  SampleSummaryDialog sample;
  // Two parts carry data and two are absent; an absent part has only its message to show.
  sample.Show("Q12", grapher::SummariseSpecies("dune.dta", {"a", "b"}, {1, -1}),
              grapher::SummariseVariables("env.dta", {"pH"}, {5.5f}, {}), grapher::AbsentPart("Such data were not used"),
              grapher::AbsentPart("Sample absent in this file"));
  EXPECT_EQ(sample.windowTitle(), "Summary of sample Q12");
  const auto texts = sample.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](QLabel* l) { return l->text() == " N.A."; }));
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](QLabel* l) { return l->text() == "Sample absent in this file"; }));
}

}  // namespace
}  // namespace gradplot

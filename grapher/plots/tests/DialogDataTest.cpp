/*
 * Checks the data side of two plot dialogs without opening a window: the tests set fields and call
 * methods as a user's input would, then look at the variables the dialog was given. The range
 * dialog works on the caller's limits and flag, checking typed text in Exchange and storing the
 * result in Apply. The label and transformation dialog proposes constants and labels from the
 * values it points to, and a successful Apply writes the titles and transforms those values in
 * place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plots/AxesRangeDlg.h"
#include "plots/LblAndTransDlg.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"

namespace graph::plots {

namespace {

TEST(AxesRangeDlg, OrderedLimitsOnlyForTheFixedRange) {
  float hFrom = 1, hTo = 1, vFrom = -1, vTo = 1;
  bool fixed = true;
  AxesRangeDlg dlg(hFrom, hTo, vFrom, vTo, fixed);
  // Equal stored limits open as from = to - 1.
  EXPECT_EQ(dlg.hFrom, 0);
  // The caller's own variable is moved too, already by opening the dialog: 1 and 1 become 0 and 1.
  EXPECT_EQ(hFrom, 0);
  EXPECT_TRUE(dlg.EditsEnabled());

  // Exchange returns the problem found, or nothing when the texts are accepted, hence ASSERT_TRUE
  // before the problem is read.
  auto problem = dlg.Exchange("2", "1", "-1", "1");
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message, "Error: TO must be larger than FROM");
  EXPECT_EQ(problem->focus, AxesRangeDlg::kHorizontalTo);
  // The horizontal limits are in order here, so the check gets to the vertical pair, where equal
  // limits are refused like reversed ones.
  problem = dlg.Exchange("-1", "1", "3", "3");
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->focus, AxesRangeDlg::kVerticalTo);
  EXPECT_EQ(problem->helpId, 503);
  // A number can be refused for its size alone, like 2000000; 1e40 is also beyond the range of a
  // float.
  for (const char* bad : {"2000000", "x", "", "1e40"}) EXPECT_TRUE(dlg.Exchange(bad, "1", "-1", "1")) << bad;

  ASSERT_FALSE(dlg.Exchange("-1.5", "1.7", "-2", "2"));
  dlg.Apply();
  EXPECT_TRUE(fixed);
  EXPECT_EQ(hFrom, -1.5f);
  EXPECT_EQ(hTo, 1.7f);
  EXPECT_EQ(vFrom, -2);

  // With the automatic range the same disorder is accepted and the limits stay.
  dlg.radio = 0;
  // From 2 to 1 passes now, but Apply stores only the flag: hFrom is still -1.5, not 2.
  EXPECT_FALSE(dlg.Exchange("2", "1", "-1", "1"));
  dlg.Apply();
  EXPECT_FALSE(fixed);
  EXPECT_EQ(hFrom, -1.5f);
}

TEST(LblAndTransDlg, ConstantsProposedAndChecked) {
  const testing::StubPlotHost plotHost;
  CPlotContentsOrd contents(plotHost.Host());
  contents.horizontalTitle = "Axis 1";
  std::vector<float> x{-3, 0, 2};
  std::vector<float> y{-20, 5};
  std::vector<float> a{0, 1};
  LblAndTransDlg dlg(contents, true, true, "pH", &x, &y, &a, true);
  // The proposal lifts the least value above zero: -3 + 4 = 1. A least value of 0.5 still gets 1,
  // and 2 needs nothing.
  EXPECT_EQ(LblAndTransDlg::DefaultLogConstant(-3), 4);
  EXPECT_EQ(LblAndTransDlg::DefaultLogConstant(0.5f), 1);
  EXPECT_EQ(LblAndTransDlg::DefaultLogConstant(2), 0);
  dlg.ChooseTransform(LblAndTransDlg::kX, LblAndTransDlg::kLog);
  EXPECT_EQ(dlg.variables[0].constantText, "4");
  EXPECT_EQ(dlg.variables[0].constantCaption, "Add value:");
  EXPECT_EQ(dlg.xLabel, "LOG(Axis 1 + 4)");

  struct Case {
    int transform;
    double c;
    float minimum;
    const char* message;  // null: accepted
  };
  // LOG needs minimum + C strictly above zero: -3 + 3.5 passes, -3 + 3 does not. For a power the
  // minimum decides which exponents are open: below zero only 2, 3 or 4, with 2.999995 taken as 3;
  // at zero 0.25 to 4; above zero also -4 to -0.25.
  const Case cases[] = {
      {LblAndTransDlg::kLog, 3.5, -3, nullptr},
      {LblAndTransDlg::kLog, 3, -3, "C must be > 3.000000 to make variable values positive"},
      {LblAndTransDlg::kPower, 2, -1, nullptr},
      {LblAndTransDlg::kPower, 3, -1, nullptr},
      {LblAndTransDlg::kPower, 4, -1, nullptr},
      {LblAndTransDlg::kPower, 2.999995, -1, nullptr},
      {LblAndTransDlg::kPower, 2.5, -1, "C must be 2, 3, or 4"},
      {LblAndTransDlg::kPower, 0.5, -1, "C must be 2, 3, or 4"},
      {LblAndTransDlg::kPower, 5, -1, "C must be 2, 3, or 4"},
      {LblAndTransDlg::kPower, 0.1, 0, "C must be in range 0.25 to 4"},
      {LblAndTransDlg::kPower, -0.5, 1, nullptr},
      {LblAndTransDlg::kPower, 0, 1, "C must be in range -4 to -0.25 or 0.25 to 4"},
      {LblAndTransDlg::kExp, 100, -1, nullptr},
  };
  for (const Case& c : cases) {
    // An accepted constant gives no message, which is compared as an empty text.
    const auto message = LblAndTransDlg::CheckConstant(c.transform, c.c, c.minimum, 10);
    EXPECT_EQ(message.value_or(""), c.message ? c.message : "") << c.c;
  }
  // Values in any units: a constant that makes them positive, or a least value above zero, on
  // their own scale is taken as in units 1.
  for (const double s : {1e-12, 1e-6, 1e6, 1e12}) {
    // Both signs round alike to float, so scaled(3) and scaled(-3) cancel exactly and LOG is
    // refused at every scale. Exponents are passed unscaled below, as they have no unit.
    const auto scaled = [s](double v) { return static_cast<float>(v * s); };
    EXPECT_FALSE(LblAndTransDlg::CheckConstant(LblAndTransDlg::kLog, scaled(3.5), scaled(-3), scaled(10))) << s;
    EXPECT_TRUE(LblAndTransDlg::CheckConstant(LblAndTransDlg::kLog, scaled(3), scaled(-3), scaled(10))) << s;
    EXPECT_FALSE(LblAndTransDlg::CheckConstant(LblAndTransDlg::kPower, -0.5, scaled(1), scaled(10))) << s;
    EXPECT_EQ(LblAndTransDlg::CheckConstant(LblAndTransDlg::kPower, 0.1, scaled(0.5), scaled(10)).value_or(""),
              "C must be in range -4 to -0.25 or 0.25 to 4")
        << s;
    EXPECT_EQ(LblAndTransDlg::CheckConstant(LblAndTransDlg::kPower, 3, scaled(-1), scaled(10)), std::nullopt) << s;
  }
  // Whatever the check accepts the transform takes: a power near 3 cubes negative values.
  std::vector<float> negative{-2};
  // The vector is swapped after the dialog was made, so the minimum is set by hand to match it.
  dlg.variables[0].values = &negative;
  dlg.variables[0].minimum = -2;
  dlg.variables[0].transform = LblAndTransDlg::kPower;
  dlg.variables[0].constantText = "2.999995";
  ASSERT_TRUE(dlg.Apply());
  // -2 cubed. With the exponent used as typed, std::pow of a negative number would give NaN.
  EXPECT_FLOAT_EQ(negative[0], -8);

  EXPECT_FALSE(dlg.ExpAllowed(LblAndTransDlg::kY));
  EXPECT_TRUE(dlg.ExpAllowed(LblAndTransDlg::kAttribute));
}

TEST(LblAndTransDlg, TheProposedLabelFollowsTheTypedConstant) {
  const testing::StubPlotHost plotHost;
  CPlotContentsOrd contents(plotHost.Host());
  contents.horizontalTitle = "Samp.1";
  contents.verticalTitle = "Samp.2";
  std::vector<float> x{0, 3};
  std::vector<float> y{0, 3};
  LblAndTransDlg dlg(contents, true, true, "", &x, &y, nullptr, true);
  dlg.ChooseTransform(LblAndTransDlg::kX, LblAndTransDlg::kLog);
  dlg.TypeConstant(LblAndTransDlg::kX, "2.5");
  EXPECT_EQ(dlg.xLabel, "LOG(Samp.1 + 2.5)");
  dlg.ChooseTransform(LblAndTransDlg::kY, LblAndTransDlg::kLog);
  // Written straight into the field, as a user's own text; the constant typed next must not
  // replace it with a proposal.
  dlg.yLabel = "My own";
  dlg.TypeConstant(LblAndTransDlg::kY, "3");
  EXPECT_EQ(dlg.yLabel, "My own") << "a label the user wrote stays";

  // A decimal comma is refused with the corrected number in the message, and Apply then fails
  // before it touches any value.
  dlg.TypeConstant(LblAndTransDlg::kX, "1,9");
  const auto problem = dlg.Validate();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message, "Horizontal axis, Add value: please use a decimal point: 1.9, not 1,9.");
  EXPECT_EQ(problem->which, LblAndTransDlg::kX);
  EXPECT_FALSE(dlg.Apply());
  EXPECT_EQ(x, (std::vector<float>{0, 3})) << "nothing transformed";
}

TEST(LblAndTransDlg, OkWritesLabelsAndTransformsValues) {
  const testing::StubPlotHost plotHost;
  CPlotContentsOrd contents(plotHost.Host());
  contents.horizontalTitle = "Axis 1";
  contents.verticalTitle = "Axis 2";
  std::vector<float> x{0, 1};
  // Only x has values; the null pointers stand for a vertical axis and an attribute that cannot be
  // transformed.
  LblAndTransDlg dlg(contents, true, true, "", &x, nullptr, nullptr, true);
  EXPECT_EQ(dlg.variables[1].transform, -1);  // no values: nothing chosen
  dlg.ChooseTransform(LblAndTransDlg::kX, LblAndTransDlg::kExp);
  // For EXP the constant is subtracted, so 1 gives exp(0) - 1 = 0 and exp(1) - 1, about 1.718.
  dlg.variables[0].constantText = "1";
  dlg.showX = 1;
  dlg.yLabel = "Second";
  ASSERT_TRUE(dlg.Apply());
  EXPECT_FLOAT_EQ(x[0], 0);  // EXP(x) - 1 maps 0 to 0
  EXPECT_FLOAT_EQ(x[1], static_cast<float>(std::exp(1.0) - 1));
  EXPECT_TRUE(contents.showHorizontalTitle);
  EXPECT_EQ(contents.horizontalTitle, "EXP(Axis 1)");
  // Only showX was switched on, yet the vertical title's text is stored as well.
  EXPECT_FALSE(contents.showVerticalTitle);
  EXPECT_EQ(contents.verticalTitle, "Second");
}

}  // namespace
}  // namespace graph::plots

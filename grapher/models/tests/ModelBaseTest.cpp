/*
 * Covers what response models share: which data SetData accepts, how a mask selects cases and
 * weights, how diagnostics reach the user and the log, and how a stored model survives reloading.
 * The refusal tests use a bare model with recorded message boxes, while the storage tests use a
 * GLM because its record also carries options. Damaged records are made by overwriting single
 * bytes at offsets worked out from the layout, so a change of layout must be followed here.
 */
#include <cmath>
#include <limits>

#include "graph/objects/GraphClasses.h"
#include "graph/services/ShellServices.h"
#include "models/tests/ModelFixture.h"

namespace models::testing {
namespace {

using ModelBase = ModelTest;

// A bare model whose message boxes the test records.
class WatchedModel final : public graph::CModel {
 public:
  explicit WatchedModel(grapher::UserMessages& messages) : messages_(messages) {}
  grapher::UserMessages& Messages() const override { return messages_; }

 private:
  // Held by reference, so the recorder must outlive the model.
  grapher::UserMessages& messages_;
};

TEST_F(ModelBase, SetDataRefusals) {
  // An empty mask or weights vector is passed to SetData as a null pointer, meaning none.
  struct Case {
    std::vector<float> y, x;
    std::vector<std::uint8_t> mask;
    bool second;
    int helpId;  // 0: accepted
    std::vector<float> weights = {};
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Help 641 answers too few usable cases, values that are not finite, and weights that are
  // negative or leave nothing positive; 642 a constant response; 643 a constant predictor. The
  // checks look at what the mask leaves: {2, 2, 3} is constant once its third item is masked, and
  // a masked NaN does no harm. 1 and 1.0000005 differ as floats but count as equal. A constant
  // predictor is refused only when it is the sole one.
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, {0, 1, 0}, false, 641},
      {{2, 2, 3}, {1, 2, 3}, {1, 1, 0}, false, 642},
      {{1.0f, 1.0000005f}, {1, 2}, {}, false, 642},
      {{1, 2, 3}, {4, 4, 4}, {}, false, 643},
      {{1, 2, 3}, {4, 4, 4}, {}, true, 0},
      {{1, nan, 3}, {1, 2, 3}, {}, false, 641},
      {{1, nan, 3}, {1, 2, 3}, {1, 0, 1}, false, 0},
      {{1, 2, 3}, {1, std::numeric_limits<float>::infinity(), 3}, {}, false, 641},
      {{1, 2, 3}, {1, 2, 3}, {}, false, 641, {1, -0.5f, 1}},
      {{1, 2, 3}, {1, 2, 3}, {}, false, 641, {0, 0, 0}},
      {{1, 2, 3}, {1, 2, 3}, {1, 1, 0}, false, 641, {0, 0, 5}},  // the one positive weight is masked out
      {{1, 2, 3}, {1, 2, 3}, {}, false, 0, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    WatchedModel model(messages);
    const int y = Add("y", c.y), x = Add("x", c.x);
    const grapher::CAvailability all(1, static_cast<int>(c.y.size()), 1);
    // The second predictor, where wanted, is simply x again; -1 means there is none.
    const bool ok = model.SetData(diagram, y, x, c.second ? x : -1, all, c.weights.empty() ? nullptr : &c.weights,
                                  c.mask.empty() ? nullptr : &c.mask);
    EXPECT_EQ(ok, c.helpId == 0);
    if (c.helpId != 0) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].helpId, c.helpId);
    }
  }
}

TEST_F(ModelBase, DiagnosticsAreShownAndLoggedInOrderWithReplacementsCounted) {
  using Severity = graph::ModelDiagnostic::Severity;
  graph::ModelDiagnostics fit, reused;
  // Replacements are gathered by their text: these three become one entry that keeps the first
  // value, 40.
  for (double eta : {40.0, 50.0, 60.0}) fit.Replaced(" gInvPoiss(p): too big argument p=%f\r\n", eta);
  fit.AddMessageBoxAndLogLine(Severity::Error, "refused", 565, "refused!\r\n");
  fit.Replaced(" gInvPoiss(p): too small argument p=%f\r\n", -37);
  reused.Replaced(" gInvPoiss(p): too big argument p=%f\r\n", 45);
  reused.AddMessageBox(Severity::Information, "note", 551);
  // Appending adds the count of 45 to the existing entry, making four, instead of starting a new
  // line after the refusal.
  fit.Append(reused);
  graph::ReportModelDiagnostics(fit, messages, graph::StubShell());
  // Reporting empties the collection, so the same messages are not reported twice.
  EXPECT_TRUE(fit.Empty());
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].icon, grapher::UserMessages::Icon::Exclamation);
  EXPECT_EQ(messages.shown[0].helpId, 565);
  EXPECT_EQ(messages.shown[1].icon, grapher::UserMessages::Icon::Information);
  const auto& log = graph::StubShell().log;
  // Two replacement lines and one failure. The note was added as a message box alone, so it leaves
  // no line in the log.
  ASSERT_EQ(log.size(), 3u);
  // The first value of each replacement is kept; the count covers the fit and what it reused.
  EXPECT_EQ(log[0].text, " gInvPoiss(p): too big argument p=40.000000 (4 times in this fit)\r\n");
  EXPECT_EQ(log[0].type, grapher::kLogSkipped);
  EXPECT_EQ(log[1].text, "refused!\r\n");
  EXPECT_EQ(log[1].type, grapher::kLogFailure);
  // A replacement that happened once carries no count.
  EXPECT_EQ(log[2].text, " gInvPoiss(p): too small argument p=-37.000000\r\n");
}

TEST_F(ModelBase, WeightsFollowTheItemsThroughTheMask) {
  graph::CModel model;
  const std::vector<std::uint8_t> mask{0, 1, 1, 0, 1};
  const std::vector<float> weights{10, 20, 30, 40, 50};
  ASSERT_TRUE(model.SetData(diagram, Add("y", {1, 2, 3, 4, 5}), Add("x", {5, 4, 3, 2, 1}), -1,
                            grapher::CAvailability(1, 5, 1), &weights, &mask));
  EXPECT_EQ(model.CaseCount(), 3);
  // The mask keeps items 2, 3 and 5, and weights and predictor must be picked by the same items to
  // stay paired.
  EXPECT_EQ(*model.Weights(), (std::vector<float>{20, 30, 50}));
  EXPECT_EQ(model.First(), (std::vector<float>{4, 3, 1}));
  EXPECT_EQ(model.ResponseName(), "y");
}

TEST_F(ModelBase, StoredGlmReloadsAndPredictsWithItsOwnFamily) {
  CGlmModel model(shell);
  model.Options().family = graph::kFamilyPoisson;
  model.Options().degree = 2;
  ASSERT_TRUE(Load(model, {1, 3, 6, 8, 5, 2, 1}, {1, 2, 3, 4, 5, 6, 7}));
  ASSERT_TRUE(model.Fit());
  const std::vector<std::uint8_t> bytes = Store(model);

  // The shell's default is changed before reloading, so a model that took its family from the
  // shell instead of its record would predict differently.
  shell.defaultGlmOptions.family = graph::kFamilyGaussian;
  std::unique_ptr<graph::CModel> loaded = Reload(bytes);
  auto* glm = dynamic_cast<CGlmModel*>(loaded.get());
  ASSERT_NE(glm, nullptr);
  EXPECT_EQ(Store(*glm), bytes);
  EXPECT_EQ(glm->Second(), nullptr);
  EXPECT_EQ(glm->Weights(), nullptr);
  std::vector<float> a, b;
  ASSERT_TRUE(model.Predict(a, {2.5f}, nullptr));
  // The reloaded model predicts without a call of Fit here, and must match the original exactly.
  ASSERT_TRUE(glm->Predict(b, {2.5f}, nullptr));
  EXPECT_EQ(a, b);
  auto clone = glm->Clone();
  std::vector<float> c;
  ASSERT_TRUE(clone->Predict(c, {2.5f}, nullptr));
  EXPECT_EQ(a, c);
}

TEST_F(ModelBase, DamagedStoredModelsAreRefused) {
  CGlmModel model(shell);
  ASSERT_TRUE(Load(model, {1, 3, 6, 8}, {1, 2, 3, 4}));
  ASSERT_TRUE(model.Fit());
  const std::vector<std::uint8_t> good = Store(model);
  // The undamaged bytes must load first; otherwise the refusals below would prove nothing.
  ASSERT_NE(Reload(good), nullptr);
  // The case count sits after the class record (tag, schema, length-prefixed name) and the three
  // names "y", "x", "".
  const std::size_t count = 2 + 2 + 2 + std::string("CGlmModel").size() + 2 + 2 + 1;
  std::vector<std::uint8_t> bad = good;
  // The offset is 2 + 2 + 2 + 9 + 2 + 2 + 1 = 20. Four cases were stored, so a count of 5
  // contradicts the record.
  bad[count] = 5;
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
  // The family code is the first of the options' six words at the end.
  bad = good;
  // Six words of 4 bytes begin 24 from the end; the degree, 12 from the end, is the fourth of
  // them.
  bad[bad.size() - 24] = 9;
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
  bad = good;
  bad[bad.size() - 12] = 7;  // degree
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
}

}  // namespace
}  // namespace models::testing

/*
 * Edits copies of the option records of three response models: GLM, GAM and loess. The
 * constructors bring the stored values into a form the fields can show, Validate checks the number
 * texts in use, and Store writes every choice back. The same field limits serve checking and
 * storing, so a text that passes is read the same way the second time. Store also copes with
 * unchecked texts, by keeping an earlier number when one fails.
 */
#include "graph/pages/ModelOptionPages.h"

#include <algorithm>

#include "datafilewriter/ReadBackText.h"
#include "dialogs/FieldValidation.h"
#include "graph/pages/PageText.h"
#include "project/numeric/Rounding.h"

namespace graph {
namespace {

std::optional<std::string> CheckReal(const platform::NumberField& field, const std::string& text) {
  double value;
  return platform::numberField(field, text, value);
}

// Shared by Validate and Store, so a limit changed here holds for both.
const platform::NumberField kThresholdField{"Threshold to enter", 0.0001, 0.1};
const platform::NumberField kFirstDfField{"DF of the first predictor", 1, 6};
const platform::NumberField kSecondDfField{"DF of the second predictor", 1, 6};
const platform::NumberField kSpanField{"Alpha (span)", 0.01, 10};

// A field's value for the record: the number its check read, so that what passed is what is
// stored (a pasted no-break space or minus sign U+2212 included); else `kept`, as a disabled field
// that was never checked must not bring its value in (a field in use passed before the page stores).
template <typename Real>
Real StoredReal(const platform::NumberField& field, const std::string& text, Real kept) {
  double value;
  return platform::numberField(field, text, value) ? kept : static_cast<Real>(value);
}

}  // namespace

// The degree becomes a zero-based index: 2 gives 1, and an out-of-range 5 is limited to 3 and
// gives 2. Under AIC the smallest threshold is shown, since the record's own number then marks the
// method. With one predictor the interaction is dropped, and Store writes it back as false.
GlmOptionsPage::GlmOptionsPage(const GlmOptions& r, bool two)
    : family(r.family),
      degreeIndex(std::clamp(r.degree, 1, 3) - 1),
      binomialMode(r.binomialTotalMode),
      interaction(two && r.interaction),
      selection(r.selection),
      aic(r.UsesAic()),
      threshold(TrimmedNumber("%f", r.UsesAic() ? GlmOptions::kMinThreshold
                                                : std::clamp(r.entryThreshold, GlmOptions::kMinThreshold,
                                                             GlmOptions::kMaxThreshold))),
      twoPredictors(two) {}

std::optional<std::string> GlmOptionsPage::Validate() const {
  if (!ThresholdEnabled()) return std::nullopt;
  return CheckReal(kThresholdField, threshold);
}

void GlmOptionsPage::Store(GlmOptions& r) const {
  r.binomialTotalMode = binomialMode;
  r.degree = degreeIndex + 1;
  r.family = family;
  r.interaction = interaction;
  r.selection = selection;
  // An AIC record holds the AIC mark in entryThreshold. Keeping that after a switch to F
  // statistics would undo the switch, so the default threshold stands in. This must be worked out
  // before entryThreshold is overwritten.
  const float kept = r.UsesAic() ? GlmOptions().entryThreshold : r.entryThreshold;
  r.entryThreshold = aic ? GlmOptions::kAicThreshold : StoredReal(kThresholdField, threshold, kept);
}

GamOptionsPage::GamOptionsPage(const GamOptions& r, bool two)
    : family(r.family),
      binomialMode(r.binomialTotalMode),
      selection(r.selection),
      df1(TrimmedNumber("%.1f", GamOptions::LimitDf(r.df1))),
      df2(TrimmedNumber("%.1f", GamOptions::LimitDf(r.df2))),
      twoPredictors(two) {}

// One unit is a tenth, so 4.5 sits at 45.
int GamOptionsPage::SpinPosition(float df) { return grapher::RoundClamp(df * 10.0, kSpinMin, kSpinMax); }

std::optional<std::string> GamOptionsPage::Step(int position, int change) {
  const double value = (position + change) * 0.1;
  // The small slack absorbs rounding in the multiplication by 0.1, so the limits themselves stay
  // reachable: 59 plus 1 gives 6, while 60 plus 1 gives 6.1 and is refused.
  if (value < 1 - 1e-9 || value > 6 + 1e-9) return std::nullopt;
  return TrimmedNumber("%.1f", value);
}

std::optional<int> GamOptionsPage::SpinPositionOf(const std::string& text) {
  const std::optional<double> value = platform::wholeNumber(text);
  if (!value) return std::nullopt;
  // A number out of range moves the spin to its nearest end: 8 gives position 60. The text is not
  // touched, so Validate still refuses it.
  return SpinPosition(static_cast<float>(*value));
}

std::optional<std::string> GamOptionsPage::Validate() const {
  if (auto message = CheckReal(kFirstDfField, df1)) return message;
  if (!SecondDfEnabled()) return std::nullopt;
  return CheckReal(kSecondDfField, df2);
}

void GamOptionsPage::Store(GamOptions& r) const {
  r.binomialTotalMode = binomialMode;
  r.family = family;
  r.selection = selection;
  r.df1 = StoredReal(kFirstDfField, df1, r.df1);
  // With one predictor this text was never checked, so a failing one leaves the record's value in
  // place.
  r.df2 = StoredReal(kSecondDfField, df2, r.df2);
}

namespace {

// When both flags are set the first one wins, because the page can show only one choice. Storing
// then clears the second flag.
int ChosenPredictor(const bool flags[2]) { return flags[0] ? LoessOptionsPage::kFirst : flags[1] ? LoessOptionsPage::kSecond : LoessOptionsPage::kNone; }

}  // namespace

LoessOptionsPage::LoessOptionsPage(const LoessOptions& r, bool two)
    : quadratic(r.degree == 2),
      span(datafile::readBackText(LoessOptions::LimitSpan(r.span), 0)),
      parametric(two ? ChosenPredictor(r.parametric) : kNone),
      dropSquare(r.degree == 2 ? ChosenPredictor(r.dropSquare) : kNone),
      normalize(r.normalize),
      robust(r.robust),
      twoPredictors(two) {}

// The drop-square choice is cleared and closed only with two predictors; with one it is already
// disabled, and its value stays for Store to write back.
void LoessOptionsPage::ChooseLinear() {
  quadratic = false;
  if (!twoPredictors) return;
  dropSquare = kNone;
  dropSquareOpen_ = false;
}

void LoessOptionsPage::ChooseQuadratic() {
  quadratic = true;
  // Opens the choice again but does not restore a drop-square that ChooseLinear cleared.
  dropSquareOpen_ = true;
}

std::optional<std::string> LoessOptionsPage::Validate() const { return CheckReal(kSpanField, span); }

void LoessOptionsPage::Store(LoessOptions& r) const {
  r.parametric[0] = parametric == kFirst;
  r.parametric[1] = parametric == kSecond;
  r.dropSquare[0] = dropSquare == kFirst;
  r.dropSquare[1] = dropSquare == kSecond;
  r.degree = quadratic ? 2 : 1;
  r.span = StoredReal(kSpanField, span, r.span);
  r.normalize = normalize;
  r.robust = robust;
}

}  // namespace graph

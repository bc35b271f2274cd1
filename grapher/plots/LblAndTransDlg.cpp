/*
 * Holds the choice of axis labels and value transforms and carries it out on the caller's vectors.
 * The constructor reads titles and value ranges, ChooseTransform proposes a constant and a label,
 * and TypeConstant keeps an unedited proposal in step. Validate checks the constants against the
 * stored ranges; Apply runs it again, then writes the titles and overwrites the values. The
 * contents and vectors are borrowed and must outlive the object. The ranges are not read again
 * after a transform, so one object serves one successful Apply.
 */
#include "plots/LblAndTransDlg.h"

#include <cmath>

#include "dialogs/FieldValidation.h"
#include "graph/plotbase/PlotContents.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/ValueScale.h"
#include "project/numeric/ValueTransforms.h"
#include "project/numeric/VectorStats.h"

namespace graph::plots {

namespace {

// At this limit the exponential is about 24 million, well within a float.
constexpr float kExpLimit = 17;
constexpr double kConstantLimit = 1e6;

// Values within rounding of the variable's largest magnitude count as zero.
double Rounding(float minimum, float maximum) {
  // The larger magnitude of the two ends sets the scale, so a range from -5 to 3 is judged by 5. A
  // fixed tolerance would not suit both very small and very large units.
  return grapher::SameValueTolerance(std::fmax(std::fabs(minimum), std::fabs(maximum)));
}

double ConstantOf(const std::string& text) {
  double value = 0;
  // numberField returns a message when it rejects the text. A label proposal needs some number
  // even then, so rejected text counts as 0; ReadConstant passes the message on instead.
  return platform::numberField({"", -kConstantLimit, kConstantLimit}, text, value) ? 0 : value;
}

}  // namespace

LblAndTransDlg::LblAndTransDlg(PlotContents& contents, bool horizontal, bool vertical, std::string attribute,
                                 std::vector<float>* x, std::vector<float>* y, std::vector<float>* a, bool noJitter)
    : attributeName(std::move(attribute)), contents_(contents), horizontal_(horizontal), vertical_(vertical),
      noJitter_(noJitter) {
  std::vector<float>* values[3] = {x, y, a};
  for (int i = 0; i < 3; ++i) {
    Variable& v = variables[i];
    v.values = values[i];
    // A null or empty vector keeps transform -1, and the later steps skip it by the same test.
    if (!v.HasValues()) continue;
    grapher::GetMinMax(*v.values, v.minimum, v.maximum);
    v.transform = kNone;
  }
  // An axis that was not asked for keeps an empty label here, and Apply leaves its title in the
  // contents alone.
  if (horizontal) {
    showX = contents.showHorizontalTitle ? 1 : 0;
    xLabel = contents.horizontalTitle;
  }
  if (vertical) {
    showY = contents.showVerticalTitle ? 1 : 0;
    yLabel = contents.verticalTitle;
  }
}

bool LblAndTransDlg::ExpAllowed(Which which) const {
  const Variable& v = variables[which];
  // Both limits are excluded: a maximum of exactly 17 rules the transform out.
  return v.HasValues() && v.minimum > -kExpLimit && v.maximum < kExpLimit;
}

float LblAndTransDlg::DefaultLogConstant(float minimum) {
  // A minimum of 3 gives d = -2 and the constant 0. A minimum of -4 gives 5, which lifts the least
  // value to 1. A minimum of 0.25 gives 0.75, which is raised to 1, so the least value becomes
  // 1.25.
  const float d = 1 - minimum;
  // Compared with the 1 the proposal makes the least value: a number of its own size.
  if (d < 1e-7f) return 0;
  return d >= 1 ? d : 1;
}

const std::string& LblAndTransDlg::Title(Which which) const {
  static const std::string none;
  // The title comes from the contents and not from the edited label, so choosing a logarithm and
  // then an exponential proposes EXP(title), not one wrapped in the other. The attribute has no
  // title.
  return which == kX ? contents_.horizontalTitle : which == kY ? contents_.verticalTitle : none;
}

std::string LblAndTransDlg::ProposedLabel(const std::string& title, int transform, const std::string& constantText) {
  const double c = ConstantOf(constantText);
  // The number is formatted anew from its parsed value, so 0.5 and 0.50 propose the same label.
  const std::string shown = grapher::FormatTrimmed(static_cast<float>(c));
  switch (transform) {
    case kLog:
      return c == 0 ? grapher::Format("LOG(%s)", title.c_str())
                    : grapher::Format("LOG(%s + %s)", title.c_str(), shown.c_str());
    case kExp:
      return c == 0 ? grapher::Format("EXP(%s)", title.c_str())
                    : grapher::Format("EXP(%s) - %s", title.c_str(), shown.c_str());
    case kPower:
      // The exact comparison works because 0.5 has an exact binary form.
      return c == 0.5 ? grapher::Format("SQRT(%s)", title.c_str())
                      : grapher::Format("(%s)^%s", title.c_str(), shown.c_str());
    default:
      return title;
  }
}

void LblAndTransDlg::ChooseTransform(Which which, int transform) {
  Variable& v = variables[which];
  if (!v.HasValues()) return;
  v.transform = transform;
  switch (transform) {
    case kLog:
      v.constantCaption = "Add value:";
      v.constantText = grapher::FormatTrimmed(DefaultLogConstant(v.minimum));
      break;
    case kExp:
      v.constantCaption = "Subtract value:";
      v.constantText = "0.0";
      break;
    case kPower:
      v.constantCaption = "Exponent value:";
      // A minimum below zero by no more than rounding still gets the square root. A truly negative
      // one gets 2, a whole power that CheckConstant accepts for such values.
      v.constantText = v.minimum >= -Rounding(v.minimum, v.maximum) ? "0.5" : "2";
      break;
    default:
      v.constantCaption = " ";
      v.constantText = " ";
      break;
  }
  const std::string& title = Title(which);
  // Without a title the label stays as it is; with one, a new choice replaces even a label typed
  // by hand.
  if (title.empty()) return;
  if (which == kX && horizontal_) xLabel = ProposedLabel(title, transform, v.constantText);
  if (which == kY && vertical_) yLabel = ProposedLabel(title, transform, v.constantText);
}

void LblAndTransDlg::TypeConstant(Which which, const std::string& text) {
  Variable& v = variables[which];
  const std::string& title = Title(which);
  std::string* label = which == kX && horizontal_ ? &xLabel : which == kY && vertical_ ? &yLabel : nullptr;
  // The old proposal is rebuilt from the old constant text, so this comparison must come before
  // constantText is replaced. A label edited by hand no longer matches and is kept.
  if (label && !title.empty() && *label == ProposedLabel(title, v.transform, v.constantText))
    *label = ProposedLabel(title, v.transform, text);
  v.constantText = text;
}

std::optional<std::string> LblAndTransDlg::ReadConstant(Which which, double& value) const {
  static const char* const kNames[] = {"Horizontal axis", "Vertical axis", "Attribute"};
  const Variable& v = variables[which];
  value = 0;
  // The constant's text is not parsed without a transform; the value stays 0 and there is no
  // message.
  if (v.transform == kNone) return std::nullopt;
  std::string caption = v.constantCaption;
  // The colon is dropped because the caption becomes part of a field name, such as "Horizontal
  // axis, Add value".
  if (!caption.empty() && caption.back() == ':') caption.pop_back();
  return platform::numberField({std::string(kNames[which]) + ", " + caption, -kConstantLimit, kConstantLimit},
                               v.constantText, value);
}

std::optional<std::string> LblAndTransDlg::CheckConstant(int transform, double c, float m, float maximum,
                                                         int* helpId) {
  auto fail = [helpId](std::string text, int id) {
    if (helpId) *helpId = id;
    return std::optional<std::string>(std::move(text));
  };
  auto within = [c](double lo, double hi) { return c >= lo && c <= hi; };
  const double rounding = Rounding(m, maximum);
  if (transform == kLog) {
    // The negated test also refuses a sum that is not a number. With a minimum of -3, C = 3 gives
    // a sum of 0 and is refused.
    if (!(c + m > rounding)) return fail(grapher::Format("C must be > %f to make variable values positive", -m), 613);
  } else if (transform == kPower) {
    // Only values that are all above zero can take negative powers; a zero among them would mean
    // dividing by zero, so the next case keeps the positive range alone.
    if (m > rounding) {
      if (!within(-4, -0.25) && !within(0.25, 4)) return fail("C must be in range -4 to -0.25 or 0.25 to 4", 614);
    } else if (m >= -rounding) {
      if (!within(0.25, 4)) return fail("C must be in range 0.25 to 4", 615);
    } else {
      // Negative values take whole powers only, by the rule the transform itself applies.
      const double whole = grapher::NearestWholeConstant(c);
      // A constant is refused when the two roundings disagree, and also when it is whole but
      // outside 2 to 4, such as 1 or 5.
      if (whole != std::round(c) || whole < 2 || whole > 4) return fail("C must be 2, 3, or 4", 616);
    }
  }
  // The exponential and no transform come straight here, with no limit of their own on C.
  return std::nullopt;
}

std::optional<LblAndTransDlg::Problem> LblAndTransDlg::Validate() const {
  for (int i = 0; i < 3; ++i) {
    const Variable& v = variables[i];
    if (!v.HasValues()) continue;
    int helpId = 0;
    double c = 0;
    // The text must parse before CheckConstant can judge the number. The first problem found is
    // returned, in the order horizontal, vertical, attribute.
    if (auto message = ReadConstant(static_cast<Which>(i), c)) return Problem{*message, static_cast<Which>(i), 0};
    if (auto message = CheckConstant(v.transform, c, v.minimum, v.maximum, &helpId))
      return Problem{*message, static_cast<Which>(i), helpId};
  }
  return std::nullopt;
}

bool LblAndTransDlg::Apply() {
  // The variables are all checked before anything is written, so a refusal leaves titles and
  // values as they were.
  if (Validate()) return false;
  if (horizontal_) {
    contents_.showHorizontalTitle = showX == 1;
    contents_.horizontalTitle = xLabel;
  }
  if (vertical_) {
    contents_.showVerticalTitle = showY == 1;
    contents_.verticalTitle = yLabel;
  }
  for (int i = 0; i < 3; ++i) {
    Variable& v = variables[i];
    if (!v.HasValues()) continue;
    // The message is ignored because Validate has just accepted the same text.
    ReadConstant(static_cast<Which>(i), appliedConstants[static_cast<std::size_t>(i)]);
    grapher::TransformValues(*v.values, v.transform, appliedConstants[i]);
    // Jitter follows the transform; added earlier, it could push a zero below 0 ahead of a square
    // root. noJitter_ holds it back for these values only, as the choice is still stored in XY
    // contents below.
    if (v.jitter && !noJitter_) grapher::JitterValues(*v.values, 0.02);
  }
  // XY contents apply the choice again to later responses and to the second component of one.
  if (auto* xy = dynamic_cast<CPlotContentsXY*>(&contents_)) {
    // An axis without values leaves the stored transform alone, so its -1 does not reach the
    // contents.
    if (variables[kX].HasValues()) {
      xy->horizontalTransform = variables[kX].transform;
      xy->horizontalConstant = static_cast<float>(appliedConstants[kX]);
      xy->horizontalJitter = variables[kX].jitter;
    }
    if (variables[kY].HasValues()) {
      xy->verticalTransform = variables[kY].transform;
      xy->verticalConstant = static_cast<float>(appliedConstants[kY]);
      xy->verticalJitter = variables[kY].jitter;
    }
  }
  return true;
}

}  // namespace graph::plots

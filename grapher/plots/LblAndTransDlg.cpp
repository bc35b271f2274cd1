#include "plots/LblAndTransDlg.h"

#include <cmath>
#include <cstdlib>

#include "graph/plot/PlotContents.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/ValueTransforms.h"
#include "project/numeric/VectorStats.h"

namespace graph::plots {

namespace {

constexpr float kExpLimit = 17;
constexpr double kPositive = 1e-7;

}  // namespace

CLblAndTransDlg::CLblAndTransDlg(CPlotContents& contents, bool horizontal, bool vertical, std::string attribute,
                                 std::vector<float>* x, std::vector<float>* y, std::vector<float>* a, bool noJitter)
    : attributeName(std::move(attribute)), contents_(contents), horizontal_(horizontal), vertical_(vertical),
      noJitter_(noJitter) {
  std::vector<float>* values[3] = {x, y, a};
  for (int i = 0; i < 3; ++i) {
    Variable& v = variables[i];
    v.values = values[i];
    if (!v.HasValues()) continue;
    grapher::GetMinMax(*v.values, v.minimum, v.maximum);
    v.transform = kNone;
  }
  if (horizontal) {
    showX = contents.showHorizontalTitle ? 1 : 0;
    xLabel = contents.horizontalTitle;
  }
  if (vertical) {
    showY = contents.showVerticalTitle ? 1 : 0;
    yLabel = contents.verticalTitle;
  }
}

bool CLblAndTransDlg::ExpAllowed(Which which) const {
  const Variable& v = variables[which];
  return v.HasValues() && v.minimum > -kExpLimit && v.maximum < kExpLimit;
}

float CLblAndTransDlg::DefaultLogConstant(float minimum) {
  const float d = 1 - minimum;
  if (d < kPositive) return 0;
  return d >= 1 ? d : 1;
}

void CLblAndTransDlg::ChooseTransform(Which which, int transform) {
  Variable& v = variables[which];
  if (!v.HasValues()) return;
  v.transform = transform;
  const std::string title = which == kX ? contents_.horizontalTitle : which == kY ? contents_.verticalTitle : "";
  std::string label = title;
  switch (transform) {
    case kLog: {
      const float c0 = DefaultLogConstant(v.minimum);
      v.constantCaption = "Add value:";
      v.constantText = grapher::FormatTrimmed(c0);
      label = c0 == 0 ? grapher::Format("LOG(%s)", title.c_str())
                      : grapher::Format("LOG(%s + %s)", title.c_str(), v.constantText.c_str());
      break;
    }
    case kExp:
      v.constantCaption = "Subtract value:";
      v.constantText = "0.0";
      label = grapher::Format("EXP(%s)", title.c_str());
      break;
    case kPower: {
      const bool positive = v.minimum > -kPositive;
      v.constantCaption = "Exponent value:";
      v.constantText = positive ? "0.5" : "2";
      label = grapher::Format(positive ? "SQRT(%s)" : "(%s)^2", title.c_str());
      break;
    }
    default:
      v.constantCaption = " ";
      v.constantText = " ";
      break;
  }
  if (title.empty()) return;
  if (which == kX && horizontal_) xLabel = label;
  if (which == kY && vertical_) yLabel = label;
}

std::optional<std::string> CLblAndTransDlg::CheckConstant(int transform, double c, float m, int* helpId) {
  auto fail = [helpId](std::string text, int id) {
    if (helpId) *helpId = id;
    return std::optional<std::string>(std::move(text));
  };
  auto within = [c](double lo, double hi) { return c >= lo && c <= hi; };
  if (transform == kLog) {
    if (c + m < kPositive) return fail(grapher::Format("C must be > %f to make variable values positive", -m), 613);
  } else if (transform == kPower) {
    if (m > kPositive) {
      if (!within(-4, -0.25) && !within(0.25, 4)) return fail("C must be in range -4 to -0.25 or 0.25 to 4", 614);
    } else if (m > -kPositive) {
      if (!within(0.25, 4)) return fail("C must be in range 0.25 to 4", 615);
    } else {
      // Negative values take whole powers only, by the rule the transform itself applies.
      const double whole = grapher::NearestWholeConstant(c);
      if (whole != std::round(c) || whole < 2 || whole > 4) return fail("C must be 2, 3, or 4", 616);
    }
  }
  return std::nullopt;
}

std::optional<CLblAndTransDlg::Problem> CLblAndTransDlg::Validate() const {
  for (int i = 0; i < 3; ++i) {
    const Variable& v = variables[i];
    if (!v.HasValues()) continue;
    int helpId = 0;
    if (auto message = CheckConstant(v.transform, std::atof(v.constantText.c_str()), v.minimum, &helpId))
      return Problem{*message, static_cast<Which>(i), helpId};
  }
  return std::nullopt;
}

bool CLblAndTransDlg::Apply() {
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
    appliedConstants[i] = std::atof(v.constantText.c_str());
    grapher::TransformValues(*v.values, v.transform, appliedConstants[i]);
    if (v.jitter && !noJitter_) grapher::JitterValues(*v.values, 0.02);
  }
  // XY contents apply the choice again to later responses and to the second component of one.
  if (auto* xy = dynamic_cast<CPlotContentsXY*>(&contents_)) {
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

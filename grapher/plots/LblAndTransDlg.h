#pragma once
// The data of "Labels and Transformations": the axis labels a diagram shows and the transform
// (none, logarithm, exponential, power) and jitter of the horizontal, vertical and attribute
// values, chosen while the diagram is built. The values change in place on OK.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace graph {
class PlotContents;
}  // namespace graph

namespace graph::plots {

class LblAndTransDlg {
 public:
  enum Transform : int { kNone = 0, kLog = 1, kExp = 2, kPower = 3 };
  enum Which : int { kX = 0, kY = 1, kAttribute = 2 };

  struct Variable {
    std::vector<float>* values = nullptr;  // not owned
    float minimum = 0;
    float maximum = 0;
    int transform = -1;  // -1 for a variable without values
    std::string constantText;
    std::string constantCaption = "Substract value (C): ";
    bool jitter = false;
    bool HasValues() const { return values && !values->empty(); }
  };

  // A failed check: the message and the variable whose constant edit keeps the focus.
  struct Problem {
    std::string message;
    Which which;
    int helpId;
  };

  LblAndTransDlg(PlotContents& contents, bool horizontal, bool vertical, std::string attributeName,
                  std::vector<float>* x, std::vector<float>* y, std::vector<float>* attribute, bool noJitter);

  // The exponential transform is offered only for values within -17..17.
  bool ExpAllowed(Which which) const;
  bool LabelEnabled(Which which) const { return which == kX ? horizontal_ : which == kY ? vertical_ : false; }
  // A transform chosen: the constant's caption and text and, for an axis with a title, its label.
  void ChooseTransform(Which which, int transform);
  // The constant typed: an axis label that is still the one proposed follows the new constant.
  void TypeConstant(Which which, const std::string& text);
  std::optional<Problem> Validate() const;
  // OK: labels into the contents, values transformed (and jittered); false with a problem.
  bool Apply();

  // The proposed constant of LOG(x+C) for values whose minimum is m: it makes the least value 1.
  static float DefaultLogConstant(float minimum);
  // The constant C of the transform for values from minimum to maximum; values count as positive,
  // zero or negative on their own scale, in any units.
  static std::optional<std::string> CheckConstant(int transform, double c, float minimum, float maximum,
                                                  int* helpId = nullptr);

  std::string attributeName;
  int showX = 0;
  int showY = 0;
  std::string xLabel;
  std::string yLabel;
  std::array<Variable, 3> variables;
  // The constants and choices used by Apply, for contents that re-apply them.
  std::array<double, 3> appliedConstants{};

 private:
  const std::string& Title(Which which) const;
  // The label proposed for a transform of the axis title with the constant's text.
  static std::string ProposedLabel(const std::string& title, int transform, const std::string& constantText);
  // The constant of a variable with a transform: the message naming the field when it is no number.
  std::optional<std::string> ReadConstant(Which which, double& value) const;

  PlotContents& contents_;
  bool horizontal_;
  bool vertical_;
  bool noJitter_;
};

}  // namespace graph::plots

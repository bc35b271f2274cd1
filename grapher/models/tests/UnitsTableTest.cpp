// The response models, the variable summary and the rules on data values (range rules, class
// boundaries, scores fitted together) in units 1e-12, 1e-6, 1e6 and 1e12 against units 1: every
// number and summary text, brought back to units 1, must be the same. Units 1 of the GLMs
// are held against R's glm on the data of reference/units_reference.R, whose numbers are kept in
// reference/units_reference.txt; the GAM's and loess's own references (GamReferenceTest,
// AdditiveAndLoessSummaryTest) hold them in units 1.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "models/gam/GamModel.h"
#include "models/gam/GamSummary.h"
#include "models/glm/GlmSummary.h"
#include "models/loess/LoessModel.h"
#include "models/loess/LoessSummary.h"
#include "models/tests/ModelFixture.h"
#include "project/archive/Archive.h"
#include "project/rules/AbsoluteRangeRule.h"
#include "project/scores/ScoresBag.h"
#include "project/selections/ClassLimits.h"
#include "project/summaries/VarSummaries.h"
#include "project/tests/RecordingLog.h"

#include "testing/ReferenceLines.h"

namespace models::testing {
namespace {

// The numbers of one case, brought back to units 1, by name.
using Measures = std::vector<std::pair<std::string, double>>;

struct UnitsData {
  std::vector<float> x;
  std::map<std::string, std::vector<double>> responses;
  std::map<std::string, std::map<std::string, std::vector<double>>> r;  // R's numbers per response
};

const UnitsData& Data() {
  static const UnitsData data = [] {
    UnitsData d;
    for (int i = 1; i <= 24; ++i) d.x.push_back(static_cast<float>(i) / 2);
    std::ifstream file(MODELS_REFERENCE_DIR "/units_reference.txt");
    std::string fit;
    for (const Line& line : ReadLines(file)) {
      if (line[0] == "fit")
        fit = line[1];
      else if (line[0] == "response")
        d.responses[fit] = Numbers(line, 1);
      else
        d.r[fit][line[0]] = Numbers(line, 1);
    }
    return d;
  }();
  return data;
}

// The values in units s, kept in single precision as the program keeps data.
template <class T>
std::vector<float> Scaled(const std::vector<T>& v, double s) {
  std::vector<float> out;
  for (T value : v) out.push_back(static_cast<float>(value * s));
  return out;
}

// The number a summary text shows ("0.000300" 3e-4, "1.23e-24", "< 1.0e-6" its bound); NaN for
// a text that is none.
double Shown(std::string text) {
  if (text.rfind("< ", 0) == 0) text.erase(0, 2);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return end != text.c_str() ? v : std::nan("");
}

// A model of y on x in a diagram of its own.
bool Load(graph::CModel& model, const std::vector<float>& y, const std::vector<float>& x) {
  graph::CDiagram diagram;
  const auto add = [&diagram](const std::string& name, const std::vector<float>& values) {
    grapher::CVarFloat v(name, static_cast<int>(values.size()));
    v.SetValues(values);
    return diagram.AddFloatVariable(v, name);
  };
  const int yId = add("y", y), xId = add("x", x);
  return model.SetData(diagram, yId, xId, -1, grapher::CAvailability(1, static_cast<int>(y.size()), 1), nullptr,
                       nullptr);
}

// A quadratic GLM of the named response, the predictor in units px and the response in units py.
Measures Glm(StubModelShell& shell, const std::string& response, int family, double px, double py) {
  CGlmModel model(shell);
  model.Options().family = family;
  model.Options().degree = 2;
  if (!Load(model, Scaled(Data().responses.at(response), py), Scaled(Data().x, px)) || !model.Fit()) return {};
  const GlmSummaryTexts t = MakeGlmSummary(model);
  // A response unit scales the coefficients of the identity link, shifts the intercept of the
  // log link and scales the inverse link's coefficients inversely.
  const bool identity = family == graph::kFamilyGaussian, inverse = family == graph::kFamilyGammaInverse;
  const bool log = !identity && !inverse;
  const double devianceUnit = identity ? py * py : 1;
  const double b = identity ? py : inverse ? 1 / py : 1;  // the coefficients' share of the response unit
  const double b0 = log ? model.coefficients[0] - std::log(py) : model.coefficients[0] / b;
  Measures m = {{"deviance", model.deviance / devianceUnit},
                {"null deviance", model.nullDeviance / devianceUnit},
                {"dispersion", model.dispersion / devianceUnit},
                {"b0", b0},
                {"b1", model.coefficients[1] * px / b},
                {"b2", model.coefficients[2] * px * px / b},
                {"se0", std::sqrt(model.variances[0]) / b},
                {"se1", std::sqrt(model.variances[1]) * px / b},
                {"se2", std::sqrt(model.variances[2]) * px * px / b},
                {"F", model.f},
                {"p", model.fProbability},
                {"deviance text", Shown(t.deviance) / devianceUnit},
                {"null deviance text", Shown(t.nullDeviance) / devianceUnit},
                {"AIC text", Shown(t.aic) / devianceUnit}};
  for (std::size_t j = 0; j < t.rows.size(); ++j)
    m.push_back({"SE text " + std::to_string(j), Shown(t.rows[j].se) * std::pow(px, static_cast<double>(j)) / b});
  if (log) {
    m.push_back({"optimum text", Shown(t.optimum) / px});
    m.push_back({"SE(optimum) text", Shown(t.optimumSe) / px});
    m.push_back({"tolerance text", Shown(t.tolerance) / px});
    m.push_back({"SE(tolerance) text", Shown(t.toleranceSe) / px});
    m.push_back({"maximum text", Shown(t.maximum) / py});
  }
  return m;
}

// A GAM of 3 degrees of freedom.
Measures Gam(StubModelShell& shell, const std::string& response, int family, double px, double py) {
  CGamModel model(shell);
  model.Options().family = family;
  model.Options().df1 = 3;
  if (!Load(model, Scaled(Data().responses.at(response), py), Scaled(Data().x, px)) || !model.Fit()) return {};
  const GamSummaryTexts t = MakeGamSummary(model);
  const double unit = family == graph::kFamilyGaussian ? py * py : 1;
  Measures m = {{"deviance", model.deviance / unit},
                {"null deviance", model.nullDeviance / unit},
                {"dispersion", model.dispersion / unit},
                {"residual df", model.residualDf},
                {"nonlinearity", model.nonlinear[0] / unit},
                {"F", model.f},
                {"p", model.fProbability},
                {"deviance text", Shown(t.deviance) / unit},
                {"AIC text", Shown(t.aic) / unit},
                {"nonlinear p text", Shown(t.nonlinearP[0])}};
  for (std::size_t i = 0; i < model.fitted.size(); i += 5) m.push_back({"fitted " + std::to_string(i), model.fitted[i] / py});
  return m;
}

Measures Loess(StubModelShell& shell, double px, double py) {
  CLoessModel model(shell);
  if (!Load(model, Scaled(Data().responses.at("level"), py), Scaled(Data().x, px)) || !model.Fit()) return {};
  const LoessSummaryTexts t = MakeLoessSummary(model);
  Measures m = {{"R2", model.RSquared()},
                {"R2 text", Shown(t.r2)},
                {"RSE", model.Structure().out.s / py},
                {"RSE text", Shown(t.rse) / py},
                {"ENP", model.Structure().out.enp}};
  std::vector<float> fitted, residuals;
  const grapher::CAvailability* cases = nullptr;
  if (!model.GetResiduals(fitted, residuals, cases)) return {};
  for (std::size_t i = 0; i < fitted.size(); i += 5) m.push_back({"fitted " + std::to_string(i), fitted[i] / py});
  return m;
}

// The variable summary's statistics and copied values.
Measures Summary(double s) {
  const std::vector<float> values = Scaled(Data().responses.at("amount"), s);
  grapher::CVarFloat variable("amount", static_cast<int>(values.size()));
  variable.SetValues(values);
  grapher::FloatVSummary summary;
  std::vector<int> items;
  for (std::size_t i = 0; i < values.size(); ++i) items.push_back(static_cast<int>(i) + 1);
  summary.SetInfo(&variable, "amount", nullptr, &items);
  summary.Recompute();
  Measures m = {{"mean", Shown(summary.mean) / s},      {"deviation", Shown(summary.deviation) / s},
                {"median", Shown(summary.median) / s},  {"minimum", Shown(summary.minimum) / s},
                {"maximum", Shown(summary.maximum) / s}, {"lower quartile", Shown(summary.lowerQuartile) / s}};
  // Each copied value reads back as the value itself.
  std::istringstream copied(summary.CopyText());
  std::string header;
  std::getline(copied, header);
  int item = 0;
  std::string text;
  double sameAsKept = 0;
  for (std::size_t i = 0; copied >> item >> text; ++i)
    sameAsKept += i < values.size() && static_cast<float>(std::strtod(text.c_str(), nullptr)) == values[i] ? 1 : 0;
  m.push_back({"copied values read back", sameAsKept});
  return m;
}

// A range rule on the values themselves, over the middle half of their extent, and the
// constant flag it stores in graph files.
Measures AbsoluteRange(double s) {
  const std::vector<double>& level = Data().responses.at("level");
  const auto [low, high] = std::minmax_element(level.begin(), level.end());
  const std::vector<float> values = Scaled(level, s);
  grapher::CIRInAbsoluteRange rule("middle");
  const double quarter = (*high - *low) / 4;
  rule.SetValues(&values, 1, 2, 0);
  rule.SetRange(static_cast<float>((*low + quarter) * s), static_cast<float>((*high - quarter) * s), false);
  grapher::Archive stored;
  rule.Serialize(stored);
  const std::vector<std::uint8_t>& bytes = stored.Bytes();
  std::int32_t constant = -1;  // the last word but one
  if (bytes.size() >= 8) std::memcpy(&constant, bytes.data() + bytes.size() - 8, sizeof constant);
  return {{"included", rule.CountIncluded()}, {"stored constant flag", constant}};
}

// "Confirm Class Boundaries": the values' figures, and limits typed as the values show them.
Measures ClassValues(double s) {
  const std::vector<float> values = Scaled(Data().responses.at("level"), s);
  const grapher::ValuesSummary summary = grapher::SummarizeValues(values);
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const std::string typed = summary.from + " " + grapher::LimitsText({static_cast<float>(3 * s)}) + " " + summary.to;
  const grapher::LimitsParse limits = grapher::ParseClassLimits(typed, *low, *high);
  const std::vector<float> counted = Scaled(Data().responses.at("count"), s);
  return {{"zeros text", Shown(grapher::SummarizeValues(counted).zeros)},
          {"distinct text", Shown(summary.distinct)},
          {"median text", Shown(summary.median) / s},
          {"minimum text", Shown(summary.from) / s},
          {"maximum text", Shown(summary.to) / s},
          {"average text", Shown(summary.average) / s},
          {"limits taken", static_cast<double>(limits.limits.size())},
          {"limit message", static_cast<double>(limits.helpId)}};
}

// Two sets of scores fitted together into the diagram's box: the common scale, brought back to
// units 1, and the negligible ranges reported.
Measures Scores(double s) {
  const auto pair = [s](double x0, double x1, double y0, double y1) {
    grapher::ScoresRangePair p;
    p.horizontal.SetLimits(static_cast<float>(x0 * s), static_cast<float>(x1 * s));
    p.vertical.SetLimits(static_cast<float>(y0 * s), static_cast<float>(y1 * s));
    return p;
  };
  grapher::ScoresRangePair a = pair(-2, 1, -1, 1), b = pair(-1, 4, -0.5, 0.5), positive = pair(0.5, 3, 1, 2);
  RecordingLog log;
  grapher::ScoresBag bag;
  bag.Add(a);
  bag.Add(b);
  bag.RescaleOptimally({-0.95f, 0.95f, -0.95f, 0.95f}, log);
  grapher::ScoresBag oneSided;
  oneSided.Add(positive);
  oneSided.RescaleOptimally({-0.95f, 0.95f, -0.95f, 0.95f}, log);
  return {{"scale", bag.GetScale() * s},
          {"one-sided scale", oneSided.GetScale() * s},
          {"negligible ranges logged", static_cast<double>(log.lines.size())}};
}

struct UnitsCase {
  const char* name;
  std::function<Measures(StubModelShell&, double)> measure;
};

using UnitsTable = ModelTest;

TEST_F(UnitsTable, EveryModelAndSummaryIsTheSameInAnyUnits) {
  const UnitsCase cases[] = {
      {"GLM Poisson, predictor", [](StubModelShell& sh, double s) { return Glm(sh, "count", graph::kFamilyPoisson, s, 1); }},
      {"GLM normal, predictor", [](StubModelShell& sh, double s) { return Glm(sh, "level", graph::kFamilyGaussian, s, 1); }},
      {"GLM normal, response", [](StubModelShell& sh, double s) { return Glm(sh, "level", graph::kFamilyGaussian, 1, s); }},
      {"GLM gamma log, predictor", [](StubModelShell& sh, double s) { return Glm(sh, "amount", graph::kFamilyGammaLog, s, 1); }},
      {"GLM gamma log, response", [](StubModelShell& sh, double s) { return Glm(sh, "amount", graph::kFamilyGammaLog, 1, s); }},
      {"GLM gamma inverse, response",
       [](StubModelShell& sh, double s) { return Glm(sh, "amount", graph::kFamilyGammaInverse, 1, s); }},
      {"GAM normal, predictor", [](StubModelShell& sh, double s) { return Gam(sh, "level", graph::kFamilyGaussian, s, 1); }},
      {"GAM normal, response", [](StubModelShell& sh, double s) { return Gam(sh, "level", graph::kFamilyGaussian, 1, s); }},
      {"GAM Poisson, predictor", [](StubModelShell& sh, double s) { return Gam(sh, "count", graph::kFamilyPoisson, s, 1); }},
      {"GAM gamma log, response", [](StubModelShell& sh, double s) { return Gam(sh, "amount", graph::kFamilyGammaLog, 1, s); }},
      {"loess, predictor", [](StubModelShell& sh, double s) { return Loess(sh, s, 1); }},
      {"loess, response", [](StubModelShell& sh, double s) { return Loess(sh, 1, s); }},
      {"variable summary", [](StubModelShell&, double s) { return Summary(s); }},
      {"absolute range rule", [](StubModelShell&, double s) { return AbsoluteRange(s); }},
      {"class boundaries' values", [](StubModelShell&, double s) { return ClassValues(s); }},
      {"scores fitted together", [](StubModelShell&, double s) { return Scores(s); }},
  };
  for (const UnitsCase& c : cases) {
    const Measures base = c.measure(shell, 1);
    ASSERT_FALSE(base.empty()) << c.name << " in units 1";
    for (const auto& [name, v] : base) ASSERT_TRUE(std::isfinite(v)) << c.name << ": " << name << " in units 1";
    for (const double s : {1e-12, 1e-6, 1e6, 1e12}) {
      messages.shown.clear();
      const Measures scaled = c.measure(shell, s);
      ASSERT_EQ(scaled.size(), base.size()) << c.name << " in units " << s << ": "
                                            << (messages.shown.empty() ? "" : messages.shown[0].text);
      for (std::size_t k = 0; k < base.size(); ++k) {
        // Texts show 3 significant digits at least; numbers differ by the rounding of the data
        // to single precision in the new units.
        const bool text = base[k].first.find("text") != std::string::npos;
        const double tolerance = (text ? 5e-3 : 1e-5) * std::fabs(base[k].second) + 1e-9;
        EXPECT_NEAR(scaled[k].second, base[k].second, tolerance) << c.name << ": " << base[k].first << " in units " << s;
      }
    }
  }
}

// Units 1 against R's glm.
TEST_F(UnitsTable, GlmsInUnitsOneAgreeWithR) {
  const struct {
    const char* response;
    int family;
  } fits[] = {{"count", graph::kFamilyPoisson}, {"level", graph::kFamilyGaussian}, {"amount", graph::kFamilyGammaLog}};
  for (const auto& f : fits) {
    const auto& r = Data().r.at(f.response);
    const Measures m = Glm(shell, f.response, f.family, 1, 1);
    ASSERT_FALSE(m.empty()) << f.response;
    std::map<std::string, double> got(m.begin(), m.end());
    const std::string name = f.response;
    ExpectClose(got["deviance"], r.at("deviance")[0], 1e-4, name + ": deviance");
    ExpectClose(got["null deviance"], r.at("deviance")[1], 1e-4, name + ": null deviance");
    ExpectClose(got["dispersion"], r.at("dispersion")[0], 1e-3, name + ": dispersion");
    for (int j = 0; j < 3; ++j) {
      // Both fits run until they settle, R's glm here to a deviance change of 1e-15 (stopped at
      // 1e-4, the gamma amount's intercept was 0.352487 where it converges to 0.353110).
      ExpectClose(got["b" + std::to_string(j)], r.at("coefficients")[j], 1e-7, name + ": coefficient");
      ExpectClose(got["se" + std::to_string(j)], r.at("se")[j], 1e-7, name + ": SE");
      ExpectClose(got["SE text " + std::to_string(j)], r.at("se")[j], 5e-3, name + ": SE text");
    }
    if (f.family == graph::kFamilyGaussian) continue;
    ExpectClose(got["optimum text"], r.at("optimum")[0], 5e-3, name + ": optimum");
    ExpectClose(got["SE(optimum) text"], r.at("optimum")[1], 5e-3, name + ": SE(optimum)");
    ExpectClose(got["tolerance text"], r.at("tolerance")[0], 5e-3, name + ": tolerance");
    ExpectClose(got["SE(tolerance) text"], r.at("tolerance")[1], 5e-3, name + ": SE(tolerance)");
  }
}

TEST(UnitsReferenceScript, RerunGivesTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  ExpectRerunMatches("units_reference");
}

}  // namespace
}  // namespace models::testing

#include <gtest/gtest.h>

#include <optional>

#include "models/FitVerdict.h"

namespace models {
namespace {

// Each finished fit and what it is worth, in deviances of unit 1 and scaled by the units of the
// data: the verdict depends on no unit.
TEST(FitVerdict, AFitIsDrawnOnlyWhenItConvergedAndFitsNoWorseThanItsNullModel) {
  struct Case {
    bool converged;
    double deviance;
    std::optional<double> nullDeviance;
    FitVerdict verdict;
    bool separated = false;
  };
  const Case cases[] = {
      {true, 3.5, 10.0, FitVerdict::Sound},
      {true, 10.0, 10.0, FitVerdict::Sound},                  // no better than the intercept alone
      {true, 10.0 * (1 + 1e-9), 10.0, FitVerdict::Sound},     // above it by rounding only
      {true, 10.5, 10.0, FitVerdict::WorseThanNull},
      {true, 29.76, 4.47, FitVerdict::WorseThanNull},
      {false, 3.5, 10.0, FitVerdict::NotConverged},
      {false, 29.76, 4.47, FitVerdict::NotConverged},         // the first fault is named
      {false, 3.5, 10.0, FitVerdict::Separated, true},        // not converged, as its estimates do not exist
      {true, 29.76, std::nullopt, FitVerdict::Sound},         // no null model to compare with
      {true, -1e-9, 10.0, FitVerdict::Sound},                 // a perfect fit, rounded below zero
      {true, -1e-3, 10.0, FitVerdict::NegativeDeviance},
      {true, -1e-3, std::nullopt, FitVerdict::NegativeDeviance},
      {true, 0.0, -1e-9, FitVerdict::Sound},                  // both zero but for rounding
      {true, 1e-9, 0.0, FitVerdict::Sound},
      {true, 0.0, -1e-3, FitVerdict::NegativeNullDeviance},
  };
  for (const double unit : {1.0, 1e-12, 1e12})
    for (const Case& c : cases) {
      const std::optional<double> null = c.nullDeviance ? std::optional(*c.nullDeviance * unit) : std::nullopt;
      EXPECT_EQ(JudgeFit({c.converged, c.deviance * unit, unit, null, c.separated}), c.verdict)
          << "converged " << c.converged << ", deviance " << c.deviance << ", null "
          << (c.nullDeviance ? *c.nullDeviance : -1) << ", unit " << unit;
    }
}

}  // namespace
}  // namespace models

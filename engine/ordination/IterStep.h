#pragma once
// The transition step of the axis extraction: from sample scores to species scores and
// back, with the constraint by the explanatory variables, the orthogonalisation to the
// covariables, optional rank transformations and the removal of earlier axes.
#include <span>

#include "ordination/AxisProblem.h"

namespace engine {

struct StepOutput {
  std::span<double> u;          // species scores
  std::span<double> canonical;  // coefficients of a constrained step
  std::span<double> covariable; // coefficients of the orthogonalisation
  std::span<double> work;       // nExpl values
};

// s may alias sOut. k: the axes already extracted; a, b: the effective sample and species
// rank switches of this step.
void iterStep(const AxisProblem& problem, int k, std::span<const double> s, std::span<double> sOut,
              const StepOutput& out, int a, int b);

// Replaces v by evenly spaced values in the order of its rounded hundredfold values.
void rankTransform(std::span<double> v);

}  // namespace engine

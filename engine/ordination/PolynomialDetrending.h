#pragma once
// Detrending by polynomials: after each of the first three axes, polynomial terms of the
// axes found so far join the covariable basis, so that later axes are free of them.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "ordination/AxisProblem.h"

namespace engine {

class Engine;

// The names of the twelve terms, in the order they are built.
inline constexpr std::array<std::string_view, 12> kPolynomialTermNames{
    "AX1**2 ", "AX1**3 ", "AX1**4 ", "AX2**2 ", "AX2**3 ", "AX2**4 ",
    "AX1*AX2", "AX3**2 ", "AX3**3 ", "AX3**4 ", "AX1*AX3", "AX2*AX3"};

// The basis a term joins, and what it needs to be built.
struct PolynomialBasis {
  std::vector<double>& basis;  // columns of `rows` values
  int rows = 0;
  int& ncov;
};

// Builds term `term` (0-based) from t = f1 x f2: centred, freed of axes 1..a and the basis,
// projected on the explanatory variables when the next axis is constrained, then normalised
// and appended; a term collinear with the basis is reported and dropped. t keeps the
// processed term for the next power. Returns whether it was added.
bool detPoly(Engine& engine, std::span<double> t, std::span<const double> f1, std::span<const double> f2,
             const AxisProblem& problem, int a, PolynomialBasis basis, int term, double grandTotal);

// After axis a (1-3): builds the terms of that axis that the order |ity| asks for, in the order
// of the table. Returns the number of columns added.
int addPolynomialTerms(Engine& engine, const AxisProblem& problem, int a, PolynomialBasis basis, double grandTotal);

// The constrained axes that remain possible after axis a: with q environmental variables and
// `added` basis columns added in this analysis, none when q - added - a <= 0.
int lowerCanonicalAxes(int neigz, int q, int added, int a);

}  // namespace engine

#pragma once
// The design of a generalised linear model: polynomial columns of degree 0 to 3 in one or two
// predictors (with optional interaction terms), their names, the formula text of messages and
// the candidate models of stepwise selection.

#include <string>
#include <vector>

namespace models {

// At most 10 design columns; the stored coefficient arrays hold one more.
constexpr int kMaxDesignColumns = 10;
constexpr int kCoefficientSlots = 11;

// The number of design columns; 0 for a degree outside 0-3.
int ParameterCount(bool twoPredictors, int degree, bool interaction);

// The design columns' values at one point, in the order of the design table; false for a degree
// outside 0-3.
bool DesignRow(double x, double y, bool twoPredictors, int degree, bool interaction, double* row);

// The n x columns design, column-major, with the columns' names; false for a degree outside 0-3.
bool BuildDesign(const std::vector<float>& first, const std::vector<float>* second, int degree, bool interaction,
                 const std::string& firstName, const std::string& secondName, std::vector<double>& design,
                 std::vector<std::string>& termNames);

// "response~..." as messages name a model.
std::string FormatFormula(const std::string& response, const std::string& first, const std::string* second, int degree,
                          bool interaction);

struct GlmCandidate {
  int degree;
  bool interaction;
};
// Degree 0, then each degree up to the given one, and at degrees above 1 its interaction form
// when asked for and there are two predictors.
std::vector<GlmCandidate> ListCandidates(int degree, bool interaction, bool twoPredictors);

}  // namespace models

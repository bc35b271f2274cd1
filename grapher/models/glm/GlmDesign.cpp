/*
 * Turns one or two predictors and a polynomial degree into design columns, column names, formula
 * text and a list of candidate models. ParameterCount fixes the width that DesignRow fills and
 * BuildDesign allocates, and BuildDesign names the columns in the order DesignRow writes them. A
 * new or moved term therefore has to change in all three together.
 */
#include "models/glm/GlmDesign.h"

#include "project/numeric/FormatText.h"

namespace models {

int ParameterCount(bool twoPredictors, int degree, bool interaction) {
  if (degree < 0 || degree > 3) return 0;
  if (!twoPredictors) return degree + 1;
  static const int plain[] = {1, 3, 5, 7};
  // With interaction these are all the products of x and y up to the degree; at degree 1 there is
  // no cross term, so both tables say 3.
  static const int crossed[] = {1, 3, 6, 10};
  return interaction ? crossed[degree] : plain[degree];
}

// The row needs room for ParameterCount values. For x = 2, y = 3, degree 3 with interaction it
// becomes 1, 2, 3, 4, 9, 6, 8, 27, 18, 12.
bool DesignRow(double x, double y, bool twoPredictors, int degree, bool interaction, double* row) {
  if (degree < 0 || degree > 3) return false;
  int c = 0;
  row[c++] = 1;
  if (degree == 0) return true;
  if (!twoPredictors) {
    for (int d = 1; d <= degree; ++d) row[c++] = d == 1 ? x : d == 2 ? x * x : x * x * x;
    return true;
  }
  row[c++] = x;
  row[c++] = y;
  if (degree >= 2) {
    row[c++] = x * x;
    row[c++] = y * y;
    if (interaction) row[c++] = x * y;
  }
  if (degree == 3) {
    row[c++] = x * x * x;
    row[c++] = y * y * y;
    if (interaction) {
      row[c++] = x * y * y;
      row[c++] = x * x * y;
    }
  }
  return true;
}

bool BuildDesign(const std::vector<float>& first, const std::vector<float>* second, int degree, bool interaction,
                 const std::string& firstName, const std::string& secondName, std::vector<double>& design,
                 std::vector<std::string>& termNames) {
  const bool two = second != nullptr;
  const int columns = ParameterCount(two, degree, interaction);
  // A refused degree leaves design and termNames untouched, and lets the loop below ignore
  // DesignRow's result.
  if (columns == 0) return false;
  const std::size_t n = first.size();
  design.resize(n * columns);  // every element is written below
  double row[kMaxDesignColumns];
  for (std::size_t i = 0; i < n; ++i) {
    // The second predictor must have at least as many values as the first, whose size sets n.
    DesignRow(first[i], two ? (*second)[i] : 0.0, two, degree, interaction, row);
    for (int j = 0; j < columns; ++j) design[i + j * n] = row[j];
  }
  const char* x = firstName.c_str();
  const char* y = secondName.c_str();
  // From here on the names follow DesignRow's order, squares before the cross product and cubes
  // before the mixed cubic terms.
  termNames = {"(Intercept)"};
  if (degree >= 1) {
    termNames.push_back(firstName);
    if (two) termNames.push_back(secondName);
  }
  if (!two) {
    if (degree >= 2) termNames.push_back(grapher::Format("(%s)^2", x));
    if (degree >= 3) termNames.push_back(grapher::Format("(%s)^3", x));
    return true;
  }
  if (degree >= 2) {
    termNames.push_back(grapher::Format("(%s)^2", x));
    termNames.push_back(grapher::Format("(%s)^2", y));
    if (interaction) termNames.push_back(grapher::Format("'%s':'%s'", x, y));
  }
  if (degree == 3) {
    termNames.push_back(grapher::Format("(%s)^3", x));
    termNames.push_back(grapher::Format("(%s)^3", y));
    if (interaction) {
      termNames.push_back(grapher::Format("'%s':(%s)^2", x, y));
      termNames.push_back(grapher::Format("(%s)^2:'%s'", x, y));
    }
  }
  return true;
}

std::string FormatFormula(const std::string& response, const std::string& first, const std::string* second, int degree,
                          bool interaction) {
  std::string text = response + "~";
  if (degree == 0) return text + "const";
  // One predictor of degree 2 reads "r~poly(x,2)"; the interaction flag shows only with two
  // predictors above degree 1, as '*' instead of '+'.
  if (!second) return text + (degree == 1 ? first : grapher::Format("poly(%s,%i)", first.c_str(), degree));
  if (degree == 1) return text + first + "+" + *second;
  return text + grapher::Format("poly(%s%c%s,%i)", first.c_str(), interaction ? '*' : '+', second->c_str(), degree);
}

std::vector<GlmCandidate> ListCandidates(int degree, bool interaction, bool twoPredictors) {
  std::vector<GlmCandidate> candidates{{0, false}};
  for (int d = 1; d <= degree && d <= 3; ++d) {
    candidates.push_back({d, false});
    // At degree 1 the interaction form would have the same columns as the plain one, so it is not
    // listed. Degree 3 with interaction and two predictors gives six candidates.
    if (d > 1 && interaction && twoPredictors) candidates.push_back({d, true});
  }
  return candidates;
}

}  // namespace models

#pragma once
// The texts of the ordination summary: the summary block on the screen and in the print
// file (where a separator precedes every value column, so that the file opens as a table),
// the table of the axis and environmental variables, and the space messages.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Label.h"

namespace engine {

struct SummaryBlock {
  bool linear = false;  // chooses the label of the Total column
  std::array<double, 4> eigenvalues{};
  double total = 0.0;
  bool gradients = false;  // a rescaled analysis shows its lengths of gradient
  std::array<double, 4> gradientLengths{};
  std::array<double, 4> correlations{};  // species-environment
  std::array<double, 4> cumulativeSpecies{};
  std::array<double, 4> cumulativeRelation{};
  double sumEigenvalues = 0.0;
  double sumCanonical = 0.0;
  bool environmental = false;     // environmental variables in the model
  // The axes whose share of the species-environment relation was computed, the first ones:
  // those of the biplot, and none of the axes that a passive pass relates to other variables.
  // The others get no value, and with none the line is left out.
  int relationAxes = 4;
  bool afterCovariables = false;  // covariables were fitted
};

// "Total variance" for linear methods, " Total inertia" otherwise: both 14 characters.
std::string_view totalLabel(bool linear);

// The head; with the label also the eigenvalues and, when shown, the lengths of gradient.
std::string screenHead(const SummaryBlock& b, bool withLabel);
std::string screenCorrelations(const SummaryBlock& b);
// The cumulative percentages and the sums of eigenvalues.
std::string screenTotals(const SummaryBlock& b);
// The whole block for the print file; the eigenvalue lines, and the Total column's label,
// only when asked.
std::string printBlock(const SummaryBlock& b, char separator, bool withEigenvalues);
std::string covariableNote();

std::string variableTableHead(char separator);
// A row of the variable table: number, label and two or three values.
std::string variableRow(int number, const datafile::Label& label, std::span<const double> values, char separator);

struct SpaceMessage {
  std::string text;     // for the screen and the print file
  std::string message;  // the one line the library build returns
};
SpaceMessage passiveSpaceMessage(bool library);

}  // namespace engine

#pragma once
// Reads a forward selection back from the engine's print file: the marginal effects (every
// candidate's extra fit at the first step, alone) and the conditional effects (the fit each
// selected variable added when it was selected, with the result of its test). Every fit is
// the engine's own: a marginal one as the first ranking prints it, with the decimals that tell
// the candidates apart, a conditional one as the engine prints it when it adds the variable.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gradwin::run {

struct MarginalEffect {
  std::string label;
  int number = 0;
  double extraFit = -1.0;  // -1: the line held no value
};

struct ConditionalEffect {
  int number = 0;
  // The extra fit the engine added the variable with at its step, from the line it prints
  // then, or (in a text without that line) from the step's ranking; none when neither holds it
  // (a ranking does not list a fit the engine counts as none).
  std::optional<double> addedFit;
  // None when the selection ran without tests, when the variable was added untested, or when
  // the engine could not print the value (a field of asterisks).
  std::optional<double> pValue;
  std::optional<double> fRatio;
  bool untestable = false;  // its test could not be done: it has neither
  int fitDecimals = 2;      // of the added fit, as its line printed it
};

struct SelectionLog {
  std::vector<MarginalEffect> marginal;  // in print order: weakest first
  int marginalDecimals = 2;  // of the marginal extra fits, as the print file wrote them to tell them apart
  std::vector<ConditionalEffect> conditional;  // in selection order
};

// `count`: the explanatory variables the project offers, the most records of each kind.
// None when the text does not hold a forward selection of the expected shape.
std::optional<SelectionLog> parseSelectionLog(std::string_view text, bool tests, int count);

}  // namespace gradwin::run

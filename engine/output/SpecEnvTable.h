#pragma once
// SPEC_ENV.TAB, the environment-by-species table: a data file in full format whose samples
// are the environmental variables and whose variables are the species, with an optional
// block of species weights behind it that data-file readers stop before.
#include <iosfwd>
#include <span>

#include "Label.h"

namespace engine {

struct SpecEnvHeader {
  int analysisNumber = 0;
  int environmentalVariables = 0;
  int species = 0;
  int covariables = 0;
};

// Per species, when the species were weighted by their error variance.
struct SpeciesWeightFit {
  double weight = 0.0;
  int species = 0;
  double share = 0.0;  // of the total sum of squares
  double fit = 0.0;    // on the environmental variables
};

// Lines of the values of each record: eight values a line.
int specEnvLinesPerRecord(int species);

void writeSpecEnvHeader(std::ostream& out, const SpecEnvHeader& header);
// One environmental variable: its number and the species' values.
void writeSpecEnvRecord(std::ostream& out, int variable, std::span<const double> values);
// The terminating record group, then the species' labels and the variables' labels.
void writeSpecEnvClosing(std::ostream& out, std::span<const datafile::Label> species,
                         std::span<const datafile::Label> variables);
void writeSpecEnvTrailer(std::ostream& out, std::span<const SpeciesWeightFit> rows);

}  // namespace engine

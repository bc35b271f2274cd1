#pragma once
// The summary's work on the axis variables (the weighted-average and linear-combination
// scores of the four axes) together with the environmental variables: their correlations,
// the inter-set correlations and biplot scores, and the fractions of the
// species-environment relation.
#include <span>
#include <vector>

#include "Summary.h"

namespace engine {

// The labels SPEC AX1-4 and ENVI AX1-4, then those of the environmental variables.
std::vector<datafile::Label> correlationLabels(std::span<const datafile::Label> environmental);

// Correlations of the eight axis variables and the environmental variables over the active
// samples; sets the axis means and deviations, the species-environment correlations and the
// number of axes whose scores vary.
void correlateAxes(Engine& engine, const SummaryData& d, const ScoreSets& scores, SummaryResult& r);

// Inter-set correlations of the environmental variables with the weighted-average scores,
// and the biplot scores that follow from them.
void interSetCorrelations(const SummarySettings& s, const SummaryData& d, SummaryResult& r);

// In a nonlinear analysis: biplot scores as coefficients of the regression, on the first p
// axes of the species table, of the covariances between the variables and the axes.
void regressionBiplot(const SummaryData& d, std::span<const double> speciesTable, SummaryResult& r, int p);

// Each of the first p axes' own fraction of the species-environment relation.
void relationFractions(const SummaryData& d, std::span<const double> speciesTable, SummaryResult& r, int p);

}  // namespace engine

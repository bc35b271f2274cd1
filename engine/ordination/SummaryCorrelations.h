#pragma once
// The summary's work on the axis variables (the weighted-average and linear-combination
// scores of the four axes) together with the environmental variables: their correlations,
// the inter-set correlations and biplot scores, and the fractions of the
// species-environment relation.
#include <span>
#include <vector>

#include "ordination/Summary.h"

namespace engine {

// The labels SPEC AX1-4 and ENVI AX1-4, then those of the environmental variables.
std::vector<datafile::Label> correlationLabels(std::span<const datafile::Label> environmental);

// Correlations of the eight axis variables and the environmental variables over the active
// samples; sets the axis means (0 within rounding of their scores) and deviations, the
// species-environment correlations and the number of axes whose scores vary.
void correlateAxes(Engine& engine, const SummaryData& d, const ScoreSets& scores, SummaryResult& r);

// The axes from `spanned` on are orthogonal to the environmental variables, and so to the
// linear-combination scores of the axes before them: their correlations with those are zero,
// not the rounding the sums leave.
void clearUnspannedAxes(int spanned, int q, SummaryResult& r);

// Inter-set correlations of the environmental variables with the weighted-average scores,
// and the biplot scores that follow from them; a correlation within rounding of zero is 0.
void interSetCorrelations(const SummarySettings& s, const SummaryData& d, SummaryResult& r);

// In a nonlinear analysis: biplot scores as coefficients of the regression, on the first p
// axes of the species table, of the covariances between the variables and the axes.
void regressionBiplot(const SummaryData& d, std::span<const double> speciesTable, SummaryResult& r, int p);

// Each of the first p axes' own fraction of the species-environment relation.
void relationFractions(const SummaryData& d, std::span<const double> speciesTable, SummaryResult& r, int p);

// The same for a passive pass, which relates the axes of the analysis before to other
// variables. Those axes' species scores need not be orthogonal (the canonical and the
// residual axes of a constrained analysis are not), so each axis gets the share of the
// species data fitted to the variables that lies along its species scores made orthogonal to
// the earlier axes': the shares of the first k axes add up to the part of the fitted data in
// the space of their species scores, never more than the whole.
void passiveRelationFractions(const SummarySettings& s, const SummaryData& d, std::span<const double> speciesTable,
                              SummaryResult& r, int p);

}  // namespace engine

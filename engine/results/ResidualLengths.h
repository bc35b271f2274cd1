#pragma once
// The squared residual length of each sample after fitting 1-4 axes (the SqRL table):
// how far its species profile lies from the ordination's reconstruction of it.
#include "results/DiagnosticData.h"
#include "results/SpeciesFit.h"

namespace engine {

// Per sample (all n) and s = 1..4: the squared residual length after s axes, what is left of
// its profile after its projection on the species scores of axes 1..s together, so that it
// never grows with an axis and the fit stays within 0..100 %; extra values:
// the squared length of its centred profile (times the value scale) and the percentage of
// it that the axes computed fit. Unimodal methods measure in the chi-square metric, linear
// ones in the units of the data (after their standardisation by species). Lengths are
// capped at 99,900. A sample at the centroid, whose length is rounding against the longest
// sample's, has 0 in every column. Only for analyses without covariables.
SpeciesColumns fitRes(const DiagnosticData& d);

}  // namespace engine

#pragma once
// Small species tables for the permutation tests, and the test data of an analysis that the
// ordination harness prepared.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tests/OrdinationHarness.h"
#include "permutation/PermutationFits.h"
#include "tests/RandomTable.h"

namespace engine {

struct Tables {
  Rows species, env, cov;
};

// Positive abundances unrelated to three explanatory variables; one covariable.
inline Tables randomTables(std::uint64_t seed, int n = 15, int m = 6) {
  TestRandom r(seed);
  Tables t;
  for (int i = 0; i < n; ++i) {
    std::vector<double> row;
    for (int j = 0; j < m; ++j) row.push_back(std::max(0.0, 2.0 + 2.0 * r.next() + (j % 3) * r.next()));
    t.species.push_back(row);
    t.env.push_back({r.next(), r.next() + 0.1 * i, r.next()});
    t.cov.push_back({r.next()});
  }
  return t;
}

// Species with narrow optima along the first of two explanatory variables.
inline Tables structuredTables(int n, int m) {
  TestRandom r(77);
  Tables t;
  for (int i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / n;
    std::vector<double> row;
    for (int j = 0; j < m; ++j) {
      const double d = (x - static_cast<double>(j) / m) / 0.15;
      row.push_back(std::round(20.0 * std::exp(-0.5 * d * d)) + (r.next() > 0.5 ? 1.0 : 0.0));
    }
    t.species.push_back(row);
    t.env.push_back({x, r.next()});
  }
  return t;
}

inline TestData fitsData(const HarnessResult& h) {
  TestData d;
  d.n = h.data.species.nsamp;
  d.m = h.data.species.nspec;
  d.data = h.data.species.runs();
  d.sampleWeights = h.st.p;
  d.speciesWeights = h.st.t;
  d.fittedSpecies = h.st.fitted;
  d.fitDivisor = h.st.grandTotal;
  d.basis = h.basis;
  d.basisLd = h.data.nall;
  d.covariables = h.ncov[0];
  d.explanatory = h.z;
  d.variables = h.nExpl;
  return d;
}

}  // namespace engine

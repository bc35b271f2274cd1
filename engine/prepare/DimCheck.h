#pragma once
// Tests the sizes of an analysis against each other and against the maximum dimensions:
// mode 1 before the data are standardised (samples), mode 2 after the covariable basis is
// built (residual variance, coefficient space, room for polynomial detrending). Stops the
// run on an impossible analysis; warns when the explanatory variables must be collinear.

namespace engine {

class Engine;

struct DimCheckSizes {
  int nAct = 0;           // active samples
  int nAll = 0;           // all samples
  int covariables = 0;    // after the basis was built
  int environmental = 0;  // environmental variables
  int ity = 0;
};

void dimCheckSamples(Engine& engine, const DimCheckSizes& sizes);
// Fewer than two active samples leave no residual variance whatever the covariables: the
// run stops before the species data are standardised by their (empty) totals.
void dimCheckActiveSamples(Engine& engine, const DimCheckSizes& sizes);
void dimCheckVariables(Engine& engine, const DimCheckSizes& sizes);

}  // namespace engine

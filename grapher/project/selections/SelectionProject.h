#pragma once
// What groups, classifications and series need of the project: its solution, its data
// collections and sample masks (through the data-table interface), the item fits and the
// choice of linear-combination sample scores, and its log. The project document implements it.
#include <vector>

#include "project/imports/DataTable.h"
#include "project/ProjectLog.h"

namespace grapher {

class SolInfo;

class SelectionProject : public DataTableProject {
 public:
  virtual const SolInfo& GetSolInfo() const = 0;
  virtual const CVarCollection& GetSolution() const = 0;
  // Fits of species (itemKind 1) or samples (0) on axes a and b (0-based) and in their plane.
  virtual bool GetItemFits(int itemKind, int axisA, int axisB, std::vector<float>& fitA, std::vector<float>& fitB,
                           std::vector<float>& fitBoth) const = 0;
  // Linear-combination mode: in a constrained analysis with environmental data, unless the
  // project turns it off, the sample scores that are linear combinations of the variables
  // (SamE) stand in for Samp. An indirect analysis's SamE are fitted values, never the ordination.
  virtual bool UsesLinearCombinations() const = 0;
  // Where imports and classifications report skipped items and failures.
  virtual ProjectLogSink& ProjectLog() const = 0;
};

}  // namespace grapher

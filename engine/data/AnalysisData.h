#pragma once
// The data of one analysis as the input routines leave them for the numerical ones: the
// sparse species store, the explanatory-variable tables and the weights.
//
// Indexing: C++ positions are 0-based (stored sample k, stored value p, species index j);
// numbers that users see (sample numbers of the files, species numbers) keep their 1-based
// values where they are stored as numbers.
#include <string>
#include <vector>

#include "dialogue/ConDialogue.h"
#include "numeric/Kernels.h"
#include "Label.h"

namespace engine {

// Weight markers: exactly 1e-10 marks a supplementary species or a passive sample; 1e-11
// or less marks a deleted one. They mark weights only, which users give without units: the
// standardisation records deleted and absent species as flags (Standardised), and no total
// in the data's units is compared with a marker.
inline constexpr double kSupplementaryWeight = 1e-10;
inline constexpr double kDeletedWeight = answers::kDeletingWeight;
// A covariable value that a passive sample's file lacked.
inline constexpr double kMissingValue = -99999.999;

// The species data: per stored sample a contiguous run of (species, value) pairs; only
// non-zero values are stored (and the explicit couplets and spread zeros the reader keeps).
struct SpeciesStore {
  std::string title;               // title line of the species file
  int nsamp = 0;                   // stored samples (after the split: the active ones)
  int nspec = 0;                   // species: the highest species number
  std::vector<int> ispec;          // per stored value: species index, 0-based
  std::vector<double> yval;        // per stored value: the value
  std::vector<int> ibeg, iend;     // per stored sample: its run is [ibeg, iend) of ispec/yval
  std::vector<int> isampno;        // per stored sample: its number in the file (negated: no
                                   // environmental row for it)
  std::vector<datafile::Label> sampleLabels;   // per stored sample
  std::vector<datafile::Label> speciesLabels;  // per species index

  int nocc() const { return static_cast<int>(yval.size()); }
  // The runs as the kernels read them.
  SparseRuns runs() const { return SparseRuns{ibeg, iend, ispec, yval}; }
};

// An explanatory-variable table with its variables' labels, in output order.
struct VariableTable {
  int nvar = 0;
  std::vector<datafile::Label> labels;
  std::vector<int> numbers;  // each variable's number as read (its column in the file)
  std::vector<double> values;
  // The environmental values as read, nvar a record, while `values` holds them standardised:
  // the weights of the centroids. Narrowed with `values` whenever a variable is left out.
  std::vector<double> asRead;
  // Each variable's weighted mean and standard deviation as read, once standardised (empty
  // before): they leave with their variable, so that every later table shows each its own.
  std::vector<double> means, sds;
};

struct AnalysisData {
  SpeciesStore species;
  int nall = 0;  // active plus passive samples after the split; passive ones follow the active
  std::vector<double> sampleWeights;   // per stored sample
  std::vector<double> speciesWeights;  // per species index
  // Covariables: variable by variable, the value of variable i for sample k at k + i * rows,
  // rows = the samples at the time of reading (after the alignment: nall).
  VariableTable covariables;
  std::vector<int> covariableSampleNumbers;  // the covariable copy of isampno, with its own marks
  // Environmental variables: sample by sample, nvar values a matched sample.
  VariableTable environmental;
};

}  // namespace engine

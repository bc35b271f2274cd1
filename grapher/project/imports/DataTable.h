#pragma once
// A read-only samples-by-variables matrix built from one of the project's data collections: the
// float variables over the samples the data file holds. Sample indices are positions among
// those samples, variable indices are 0-based.
#include <cstdint>
#include <string>
#include <vector>

#include "project/TaggedLabel.h"
#include "project/lists/Availability.h"

namespace grapher {

class CVarCollection;

// What a table needs of the project: a data set's collection and sample mask, and the samples
// and labels of the solution's sample scores.
class DataTableProject {
 public:
  virtual ~DataTableProject() = default;
  // kind: 0 species, 2 environmental, 3 supplementary, 4 covariable data.
  virtual const CVarCollection* GetDataCollection(int kind) const = 0;
  virtual std::vector<std::uint8_t> GetDataSampleMask(int kind) const = 0;
  // The item numbers and labels of the solution's "Samp" rows (empty when absent).
  virtual void GetSolutionSamples(std::vector<int>& numbers, std::vector<TaggedLabel>& labels) const = 0;
};

// Membership of 1-based item numbers in a group of species.
class ItemMembership {
 public:
  virtual ~ItemMembership() = default;
  virtual bool Contains(int itemNumber) const = 0;
};

class DataTable {
 public:
  DataTable(const DataTableProject& project, int kind);

  int GetSampleCount() const { return sampleCount_; }
  int GetVariableCount() const { return variableCount_; }
  bool GetSampleValues(int sample, std::vector<float>& values, std::string& label) const;
  int GetSampleSpeciesCount(int sample) const;
  double GetSampleTotal(int sample) const;
  double GetSampleVariance(int sample) const;
  // Types 0 (count), 1 (Shannon) and 2 (Simpson); a degenerate sample gives 0 and is counted.
  bool GetSampleLogDiversity(int type, std::vector<float>& values, int& degenerate) const;
  bool GetSampleDiversity(int type, std::vector<float>& values, int& degenerate) const;
  bool GetVariableValues(int variable, std::vector<float>& values, std::string& name) const;
  std::string GetVariableName(int variable) const;
  bool GetGroupSums(std::vector<float>& sums, const ItemMembership& group, bool countMode) const;
  CAvailability GetSampleAvailability() const { return sampleAvailability_; }

 private:
  float Value(int variable, int sample) const {
    return matrix_[static_cast<std::size_t>(variable) * sampleCount_ + sample];
  }
  bool Diversity(int type, bool logForm, std::vector<float>& values, int& degenerate) const;

  std::vector<float> matrix_;  // variable-major
  int sampleCount_ = 0;
  int variableCount_ = 0;
  std::vector<std::string> sampleLabels_;
  std::vector<std::string> variableNames_;
  CAvailability sampleAvailability_;
};

}  // namespace grapher

/*
 * Builds a samples-by-variables matrix from one data set of the project and answers per-sample and
 * per-variable questions from it. The constructor does all the filling: the sample mask fixes the
 * row count first, then the float variables are appended column by column, and labels are chosen
 * last. The query methods only read that state, so they can be called in any order. Totals feed
 * the variance and the diversity indices, which share one routine for their log and plain forms.
 */
#include "project/imports/DataTable.h"

#include <cmath>

#include "project/variables/VarCollection.h"
#include "project/variables/VarLabels.h"

namespace grapher {
namespace {

// A species is present in a sample where its value is not 0, however small the data's units.
bool IsNonZero(float value) { return value != 0.0f; }

}  // namespace

DataTable::DataTable(const DataTableProject& project, int kind) {
  const std::vector<std::uint8_t> mask = project.GetDataSampleMask(kind);
  sampleAvailability_ = CAvailability(1, mask);
  sampleCount_ = sampleAvailability_.GetCount();
  const CVarCollection* collection = project.GetDataCollection(kind);
  if (collection) {
    int id = 0;
    std::string name;
    for (int n = 0; collection->GetFloatVariableAt(n, id, name); ++n) {
      std::vector<float> values;
      collection->GetFloatValues(id, values);
      // Every column must have exactly sampleCount_ values, because Value() finds a cell at
      // variable * sampleCount_ + sample; one short column would shift all later ones. Missing
      // values become 0.
      values.resize(sampleCount_, 0.0f);
      variableNames_.push_back(name);
      matrix_.insert(matrix_.end(), values.begin(), values.end());
    }
  }
  variableCount_ = static_cast<int>(variableNames_.size());

  std::vector<int> present;
  sampleAvailability_.GetIndices(present, true);
  std::vector<TaggedLabel> labels;
  bool haveLabels = false;
  int id = 0;
  std::string name;
  for (int n = 0; collection && collection->GetVariableAt(n, id, name); ++n) {
    if (collection->GetVariableType(id) == VarBase::kLabels) {
      collection->GetLabels(id, labels);
      // Sample numbers count from 1 and index the label list directly, while sampleLabels_ is
      // filled by position. With samples 2 and 5 present, labels[1] and labels[4] become entries 0
      // and 1. A number past the list gets an empty label.
      for (int number : present)
        sampleLabels_.push_back(number - 1 < static_cast<int>(labels.size()) ? labels[number - 1].GetText() : "");
      haveLabels = true;
      break;
    }
  }
  if (haveLabels) return;
  std::vector<int> solutionNumbers;
  project.GetSolutionSamples(solutionNumbers, labels);
  // The solution's labels are used only when its sample numbers equal the present ones in the same
  // order; otherwise they could name the wrong rows. Failing that, names run Sam1, Sam2 by
  // position, not by sample number.
  if (!solutionNumbers.empty() && solutionNumbers == present && labels.size() == present.size()) {
    for (const TaggedLabel& label : labels) sampleLabels_.push_back(label.GetText());
  } else {
    for (int i = 1; i <= sampleCount_; ++i) sampleLabels_.push_back("Sam" + std::to_string(i));
  }
}

bool DataTable::GetSampleValues(int sample, std::vector<float>& values, std::string& label) const {
  values.clear();
  if (sample < 0 || sample >= sampleCount_) return false;
  for (int v = 0; v < variableCount_; ++v) values.push_back(Value(v, sample));
  label = sampleLabels_[sample];
  return true;
}

int DataTable::GetSampleSpeciesCount(int sample) const {
  int count = 0;
  for (int v = 0; v < variableCount_; ++v) count += IsNonZero(Value(v, sample)) ? 1 : 0;
  return count;
}

double DataTable::GetSampleTotal(int sample) const {
  double total = 0;
  for (int v = 0; v < variableCount_; ++v) total += Value(v, sample);
  return total;
}

double DataTable::GetSampleVariance(int sample) const {
  // The divisor below is variableCount_ - 1, so fewer than two variables give 0 instead of a
  // division by zero.
  if (variableCount_ < 2) return 0;
  const double mean = GetSampleTotal(sample) / variableCount_;
  double squares = 0;
  for (int v = 0; v < variableCount_; ++v) squares += (Value(v, sample) - mean) * (Value(v, sample) - mean);
  return squares / (variableCount_ - 1);
}

// Returns false, leaving the outputs untouched, for an unknown type or fewer than two variables.
// Otherwise values gets one entry per sample, degenerate ones included, so positions still match
// sample indices.
bool DataTable::Diversity(int type, bool logForm, std::vector<float>& values, int& degenerate) const {
  if (variableCount_ < 2 || type < 0 || type > 2) return false;
  values.clear();
  degenerate = 0;
  for (int s = 0; s < sampleCount_; ++s) {
    double result = 0;
    bool isDegenerate = false;
    if (type == 0) {
      const int count = GetSampleSpeciesCount(s);
      // An empty sample has no logarithm of its count and is degenerate in log form only; in plain
      // form its count of 0 is a valid result.
      isDegenerate = logForm && count == 0;
      result = logForm ? (count > 0 ? std::log(static_cast<double>(count)) : 0) : count;
    } else {
      const double total = GetSampleTotal(s);
      isDegenerate = total <= 0;
      if (!isDegenerate) {
        double shannon = 0;
        double squares = 0;
        for (int v = 0; v < variableCount_; ++v) {
          const double p = Value(v, s) / total;
          // The logarithm needs a positive share, so zero values add nothing to the Shannon sum.
          if (p > 0) shannon -= p * std::log(p);
          squares += p * p;
        }
        if (type == 1) result = logForm ? shannon : std::exp(shannon);
        // Values 3 and 1 give shares 0.75 and 0.25 and squares 0.625, so the plain form is 1.6 and
        // the log form about 0.47.
        if (type == 2) result = logForm ? -std::log(squares) : 1 / squares;
      }
    }
    if (isDegenerate) {
      result = 0;
      ++degenerate;
    }
    values.push_back(static_cast<float>(result));
  }
  return true;
}

bool DataTable::GetSampleLogDiversity(int type, std::vector<float>& values, int& degenerate) const {
  return Diversity(type, true, values, degenerate);
}

bool DataTable::GetSampleDiversity(int type, std::vector<float>& values, int& degenerate) const {
  return Diversity(type, false, values, degenerate);
}

bool DataTable::GetVariableValues(int variable, std::vector<float>& values, std::string& name) const {
  values.clear();
  if (variable < 0 || variable >= variableCount_) return false;
  for (int s = 0; s < sampleCount_; ++s) values.push_back(Value(variable, s));
  name = variableNames_[variable];
  return true;
}

std::string DataTable::GetVariableName(int variable) const {
  return variable >= 0 && variable < variableCount_ ? variableNames_[variable] : std::string();
}

bool DataTable::GetGroupSums(std::vector<float>& sums, const ItemMembership& group, bool countMode) const {
  std::vector<double> totals(sampleCount_, 0.0);
  for (int v = 0; v < variableCount_; ++v) {
    // Group membership counts items from 1, the matrix variables from 0.
    if (!group.Contains(v + 1)) continue;
    for (int s = 0; s < sampleCount_; ++s) totals[s] += countMode ? (IsNonZero(Value(v, s)) ? 1 : 0) : Value(v, s);
  }
  sums.assign(totals.begin(), totals.end());
  return true;
}

}  // namespace grapher

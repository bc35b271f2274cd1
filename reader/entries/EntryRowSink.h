#pragma once
// Where the rows of a call go: each stored sample's values with its interaction variables
// into the value store, and its presence flag, each checked against the room the caller gave.
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "DataFileReading.h"
#include "entries/InteractionTerms.h"

namespace readerentry {

// Value is the precision of the caller's value array: float for the entries that outside
// callers know, double for the suite's own programs.
template <class Value>
class EntryRowSink : public datafile::RowSink {
 public:
  // keepValues: each row goes into valueStore; markPresent: present gets 1 by sample number.
  EntryRowSink(const InteractionTerms& interactions, std::span<Value> valueStore, bool keepValues,
               std::span<int> present, bool markPresent);

  std::string begin(datafile::DataForm form, int nVariables) override;
  std::string row(int sampleNumber, std::span<const double> values) override;
  bool singlePrecision() const override { return std::is_same_v<Value, float>; }

  // Variables plus interaction variables: the length of each stored row.
  int width() const { return width_; }
  std::span<const Value> storedValues() const { return valueStore_.first(stored_); }
  // The sample number of each row, in file order.
  const std::vector<int>& rowSamples() const { return rowSamples_; }

 private:
  const InteractionTerms& interactions_;
  std::span<Value> valueStore_;
  bool keepValues_;
  std::span<int> present_;
  bool markPresent_;
  int nVariables_ = 0;
  int width_ = 0;
  std::size_t stored_ = 0;
  std::vector<int> rowSamples_;
};

}  // namespace readerentry

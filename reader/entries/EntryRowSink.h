#pragma once
// Where the rows of a call go: each stored sample's values with its interaction variables
// into the value store, and its presence flag, each checked against the room the caller gave.
#include <span>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "entries/InteractionTerms.h"

namespace readerentry {

class EntryRowSink : public datafile::RowSink {
 public:
  // keepValues: each row goes into valueStore; markPresent: present gets 1 by sample number.
  EntryRowSink(const InteractionTerms& interactions, std::span<float> valueStore, bool keepValues,
               std::span<int> present, bool markPresent);

  std::string begin(datafile::DataForm form, int nVariables) override;
  std::string row(int sampleNumber, std::span<const float> values) override;

  // Variables plus interaction variables: the length of each stored row.
  int width() const { return width_; }
  std::span<const float> storedValues() const { return valueStore_.first(stored_); }
  // The sample number of each row, in file order.
  const std::vector<int>& rowSamples() const { return rowSamples_; }

 private:
  const InteractionTerms& interactions_;
  std::span<float> valueStore_;
  bool keepValues_;
  std::span<int> present_;
  bool markPresent_;
  int nVariables_ = 0;
  int width_ = 0;
  std::size_t stored_ = 0;
  std::vector<int> rowSamples_;
};

}  // namespace readerentry

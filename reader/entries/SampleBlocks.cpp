/*
 * Builds one tuple per stored row from the variables the mask selects, has equal tuples grouped
 * into blocks, and files each row's block under its sample number. The sink must have kept its
 * values, because the tuples are read back from its store.
 */
#include "entries/SampleBlocks.h"

#include <algorithm>
#include <vector>

#include "CovariableBlocks.h"
#include "entries/EntryMessages.h"

namespace readerentry {

template <class Value>
std::string assignSampleBlocks(const EntryRowSink<Value>& rows, std::span<const int> mask, int highestSample,
                               std::span<int> blockOfSample, int& nBlocks) {
  if (static_cast<std::size_t>(highestSample) > blockOfSample.size()) return messages::kSampleArrayRoom;
  std::vector<std::size_t> blockVariables;
  for (std::size_t j = 0; j < mask.size(); ++j)
    if (mask[j] != 0) blockVariables.push_back(j);

  const std::size_t width = static_cast<std::size_t>(rows.width());
  const std::span<const Value> values = rows.storedValues();
  const std::size_t nRows = rows.rowSamples().size();
  std::vector<double> tuples;
  tuples.reserve(nRows * blockVariables.size());
  // Tuples lie row after row. With width 4 and variables 0 and 2 selected, row 1 contributes
  // values[4] and values[6].
  for (std::size_t r = 0; r < nRows; ++r)
    for (std::size_t j : blockVariables) tuples.push_back(values[r * width + j]);

  const datafile::CovariableBlocks blocks = datafile::findCovariableBlocks(nRows, blockVariables.size(), tuples);
  if (!blocks.ok) return messages::kTooManyBlocks;
  // Clearing waits until the blocks are found, so a failure leaves the caller's block numbers
  // untouched. With rows for samples 1 and 3 only, sample 2 keeps this 0.
  std::fill_n(blockOfSample.begin(), highestSample, 0);
  for (std::size_t r = 0; r < nRows; ++r)
    blockOfSample[static_cast<std::size_t>(rows.rowSamples()[r]) - 1] = blocks.blockOfTuple[r];
  nBlocks = blocks.nBlocks;
  return {};
}

// The template's body is visible only here, so each value type in use needs its own instantiation.
template std::string assignSampleBlocks(const EntryRowSink<float>&, std::span<const int>, int, std::span<int>, int&);
template std::string assignSampleBlocks(const EntryRowSink<double>&, std::span<const int>, int, std::span<int>, int&);

}  // namespace readerentry

#pragma once
// The covariable blocks of a call, by sample number: each sample takes the block of its row,
// found through the row's sample number, so files with gaps in their sample numbers get the
// blocks of the right rows. A sample number without a row gets block 0.
#include <span>
#include <string>

#include "entries/EntryRowSink.h"

namespace readerentry {

// mask holds per variable (variables, then interaction variables) non-zero when the variable
// defines blocks; blockOfSample gets entries 1..highestSample. A failure message or "".
template <class Value>
std::string assignSampleBlocks(const EntryRowSink<Value>& rows, std::span<const int> mask, int highestSample,
                               std::span<int> blockOfSample, int& nBlocks);

}  // namespace readerentry

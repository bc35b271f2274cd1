#pragma once
// A record numbered 0 (or with its number left blank, which reads as 0) ends the data. One in
// the middle of a file, with records numbered on after it, would turn those records into labels
// and leave the user to blame the labels: every reader of data files (the reader and the engine)
// looks past the end by this one rule and names the records it does not read as data.
#include <cstddef>
#include <functional>
#include <string>

#include "format/LineSource.h"

namespace datafile {

// Reads the next record and gives its sample number; false when it cannot be read.
using NextRecordNumber = std::function<bool(int& sample)>;

// Once the record that begins on line endLine, numbered 0, has been read: whether records
// follow it numbered on from lastSample (equal numbers too when repeatsAllowed, as a condensed
// sample's records repeat theirs) up to a further record numbered 0, as a table's records
// would. The message naming them, or "" when none follow; the source is left where it was.
std::string recordsAfterEnd(fmtio::FileLineSource& source, std::size_t endLine, int lastSample, bool repeatsAllowed,
                            const NextRecordNumber& next);

}  // namespace datafile

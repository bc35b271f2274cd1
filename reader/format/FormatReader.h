#pragma once
// Input under a format: one read fills the items of an InputList from one record group
// of a line source, beginning at column 1 of a new line.
#include <cstddef>
#include <limits>

#include "Format.h"
#include "InputList.h"
#include "LineSource.h"

namespace fmtio {

inline constexpr std::size_t kAllColumns = std::numeric_limits<std::size_t>::max();

// Rules: blanks in numeric fields are ignored and an all-blank field is 0; a short line
// reads as if filled with blanks; "/" moves to the next line; ":" stops when no items
// remain; at the end of the format with items left, a new line begins and control
// reverts to the rightmost group of the outer level (or the whole format). After the
// last item the format is followed to the next data descriptor, colon or end, so a
// slash standing there still takes a line. Only the first maxColumns of each line count.
ReadStatus readFormatted(const Format& format, LineSource& source, const InputList& items,
                         std::size_t maxColumns = kAllColumns);

}  // namespace fmtio

#pragma once
// List-directed input: values separated by blanks, commas or line ends; "r*v" stands for
// r copies of v, "r*" and an empty value between commas leave items unchanged; "/" ends
// the read with the remaining items unchanged. A read begins on a new line, and the rest
// of its last line is skipped: when valuesLeft is given, it receives the number of values
// that rest held ("r*v" counts r), so that the caller can tell the user they were not read.
#include <cstddef>

#include "InputList.h"
#include "LineSource.h"

namespace fmtio {

ReadStatus readList(LineSource& source, const InputList& items, std::size_t* valuesLeft = nullptr);

}  // namespace fmtio

#pragma once
// List-directed input: values separated by blanks, commas or line ends; "r*v" stands for
// r copies of v, "r*" and an empty value between commas leave items unchanged; "/" ends
// the read with the remaining items unchanged. A read begins on a new line, and the rest
// of its last line is skipped.
#include "InputList.h"
#include "LineSource.h"

namespace fmtio {

ReadStatus readList(LineSource& source, const InputList& items);

}  // namespace fmtio

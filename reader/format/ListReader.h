#pragma once
// List-directed input: values separated by blanks, commas or line ends; "r*v" stands for
// r copies of v, "r*" and an empty value between commas leave items unchanged; "/" ends
// the read with the remaining items unchanged. A read begins on a new line, and the rest
// of its last line is skipped: when rest is given, it receives what that rest held, so that
// the caller can tell the user it was not read.
#include <cstddef>
#include <string>

#include "format/InputList.h"
#include "format/LineSource.h"

namespace fmtio {

struct ListRest {
  std::size_t valuesPast = 0;  // values on the line after the last item, up to a "/" ("r*v" counts r)
  std::string afterSlash;      // when a "/" ended the read early: the text after it, without the blanks around it
};

ReadStatus readList(LineSource& source, const InputList& items, ListRest* rest = nullptr);

}  // namespace fmtio

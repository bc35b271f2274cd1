#pragma once
// Input under a format: one read fills the items of an InputList from one record group
// of a line source, beginning at column 1 of a new line.
#include <cstddef>
#include <string>
#include <vector>

#include "format/Format.h"
#include "format/InputList.h"
#include "format/LineSource.h"

namespace fmtio {

// Text that a line of a record group holds past the last column the format reached on it:
// the read does not take it, and the user should be told.
struct UnreadText {
  std::size_t line = 0;  // the line within the group, 0 for its first
  std::string text;      // without the blanks around it
};

// Rules: blanks in numeric fields are ignored and an all-blank field is 0; a short line
// reads as if filled with blanks; "/" moves to the next line; ":" stops when no items
// remain; at the end of the format with items left, a new line begins and control
// reverts to the rightmost group of the outer level (or the whole format). After the
// last item the format is followed to the next data descriptor, colon or end, so a
// slash standing there still takes a line. Every column of a line can be read; when unread is
// given, a read that succeeds adds to it the text of each line that lies past the format's reach.
ReadStatus readFormatted(const Format& format, LineSource& source, const InputList& items,
                         std::vector<UnreadText>* unread = nullptr);

}  // namespace fmtio

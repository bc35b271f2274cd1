#pragma once
// The words that tell the user what the conversion changed in the table as copied.
#include <string>

#include "pastconv/TextTable.h"

namespace pastconv {

// Empty when the table was taken as copied; else one line for each kind of change, lines
// parted by CR LF.
std::string notesText(const TableNotes& notes);

}  // namespace pastconv

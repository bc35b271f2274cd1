#pragma once
// The hand-written paragraph that says what each dialog is for, kept apart from the generated
// pages: one line a dialog, "NNN<TAB>text"; blank lines and lines starting with # are notes.
#include <istream>
#include <map>
#include <string>

namespace gradplot::helppages {

// The purposes by dialog number; a malformed line throws std::runtime_error naming it.
std::map<int, std::string> ReadPurposes(std::istream& in);

}  // namespace gradplot::helppages

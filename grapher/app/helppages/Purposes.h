#pragma once
// The hand-written paragraph that says what each dialog is for, kept apart from the generated
// pages: one line a dialog, "NNN<TAB>text", or "NNN<TAB>title<TAB>text" for a dialog whose window
// title shows the user's data (a path, a model's or a sample's name) and so cannot head its
// page; blank lines and lines starting with # are notes.
#include <istream>
#include <map>
#include <string>

namespace gradplot::helppages {

struct Purpose {
  std::string title;  // empty: the page takes the window's title
  std::string text;
};

// The purposes by dialog number; a malformed line throws std::runtime_error naming it.
std::map<int, Purpose> ReadPurposes(std::istream& in);

}  // namespace gradplot::helppages

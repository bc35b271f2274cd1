#pragma once
// Output editing under a format: the one way the suite writes screen, print-file,
// CON-file, SOL-file and data-file lines.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/Format.h"

namespace fmtio {

// One output list item: an integer (I, or G), a real (F, E, D, G) or a text (A).
using OutItem = std::variant<long long, double, std::string_view>;

// The records (lines without line ends) that the items produce under the format.
// A type mismatch between an item and its descriptor, or items left over by a format
// without data descriptors, is a programming error and throws std::invalid_argument.
std::vector<std::string> formatRecords(const Format& format, std::span<const OutItem> items);

// The same records, each followed by '\n'.
std::string formatLines(const Format& format, std::span<const OutItem> items);

// Convenience for formats written into the program: compiles the format text first.
std::string write(std::string_view format, std::initializer_list<OutItem> items = {});

// Written lines without the line ends that close them: one formatted line as a message text.
std::string singleLine(std::string_view lines);

}  // namespace fmtio

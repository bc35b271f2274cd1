#pragma once
// Text held in fixed widths: a label of 8 bytes, a field of so many bytes, a column of so many
// cells. The engine, the reader, the file writers and the programs cut and pad alike, between
// whole letters (text/TextLetters.h), so that no letter loses its marks or bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The length of the longest start of the text of at most maxBytes that ends between whole
// letters: a letter that the cut would split is left out with its marks and bytes.
std::size_t wholeLettersWithin(std::string_view bytes, std::size_t maxBytes);
// The byte at which the longest end of the text begins that takes at most maxBytes and begins
// between whole letters (0 for a text that short): the end of a long name shown after "...".
std::size_t lastWholeLettersFrom(std::string_view bytes, std::size_t maxBytes);
// The text in a field of `width` bytes of a fixed-width record: cut between whole letters, and
// blanks after it to fill the field, so that what follows stands in its column.
std::string fixedField(std::string_view bytes, std::size_t width);
// The text with the blanks after it that make it `columns` cells wide in a fixed-pitch line, so
// that what follows it lines up; text as wide or wider is left as it is.
std::string padToColumns(std::string_view bytes, std::size_t columns);

}  // namespace platform

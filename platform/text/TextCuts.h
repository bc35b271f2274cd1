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
// The text with the blanks after it that make it `columns` cells wide in a fixed-pitch line, so
// that what follows it lines up; text as wide or wider is left as it is.
std::string padToColumns(std::string_view bytes, std::size_t columns);

}  // namespace platform

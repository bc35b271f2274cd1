#pragma once
// The text parts of a line the front-end reads.
#include <string_view>

namespace gradwin {

// True when the text holds nothing but blanks.
bool isAllBlanks(std::string_view text);

}  // namespace gradwin

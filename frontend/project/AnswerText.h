#pragma once
// The text parts of a CON-file line the front-end reads. (Number answers are read by the
// engine's rules, ConFileLines.h; file names by FileAnswer.h.)
#include <string_view>

namespace gradwin {

// True when the text holds nothing but blanks.
bool isAllBlanks(std::string_view text);

}  // namespace gradwin

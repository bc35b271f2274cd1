#pragma once
// The text parts of a CON-file line the front-end reads: the answer before the equals sign.
// (Number answers are read by the engine's rules, ConFileLines.h.)
#include <string>
#include <string_view>

namespace gradwin {

// The answer of a line: leading blanks skipped, up to the first "=", trailing blanks removed.
std::string answerText(std::string_view line);

// True when the text holds nothing but blanks.
bool isAllBlanks(std::string_view text);

}  // namespace gradwin

#pragma once
// The parts of a CON-file line the front-end reads: the answer before the equals sign, and
// its leading numbers, in the C locale.
#include <string>
#include <string_view>

namespace gradwin {

// The answer of a line: leading blanks skipped, up to the first "=", trailing blanks removed.
std::string answerText(std::string_view line);

// The leading integer of the text after its blanks; 0 when there is none.
int leadingInt(std::string_view text);
// The leading real of the text after its blanks; 0 when there is none.
double leadingReal(std::string_view text);

// The text of the blank-separated field that follows the first one ("=" ends the answer).
std::string_view secondField(std::string_view line);

// True when the text holds nothing but blanks.
bool isAllBlanks(std::string_view text);

}  // namespace gradwin

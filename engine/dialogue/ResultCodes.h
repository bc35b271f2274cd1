#pragma once
// How the line of output codes (one code a place: where each kind of result goes) is read.
// The engine's dialogue and the front-end's project reader both read it this way, so that a
// CON file one of them accepts the other accepts too.
#include <cstddef>
#include <span>
#include <string_view>

#include "dialogue/AnswerNumbers.h"

namespace engine {

inline constexpr int kMostResultCode = 6;

// Whether a code sends its result to the SOL file: 2 and 3 (the SOL file, both files) and
// 5 and 6 (the same and the screen).
bool writesSolution(int code);

// A blank line (in the columns read) answers with the defaults; any other line, even one that
// holds only a comment after "=", gives every code it leaves out as 0.
bool keepsDefaults(std::string_view line);

// Reads one code for each element of `codes`, in order; a blank line keeps them all (they hold
// the defaults on entry). A place that holds no digit gives NotANumber (and `codes` keep their
// defaults); otherwise every code is stored, and a code above kMostResultCode gives
// OutOfRange. `value` is the first refused place, counted from 1, and `token` the word of the
// line that holds it.
AnswerRead readResultCodes(std::string_view line, std::span<int> codes);

}  // namespace engine

#pragma once
// How the line of output codes (one code a place: where each kind of result goes) is read.
// The engine's dialogue and the front-end's project reader both read it this way, so that a
// CON file one of them accepts the other accepts too.
#include <cstddef>
#include <span>
#include <string_view>

#include "AnswerNumbers.h"

namespace engine {

inline constexpr int kMostResultCode = 6;

// Reads one code for each element of `codes`, in order; a blank line keeps them all (they hold
// the defaults on entry). A place that holds no digit gives NotANumber (and `codes` keep their
// defaults); otherwise every code is stored, and a code above kMostResultCode gives
// OutOfRange. `value` is the first refused place, counted from 1, and `token` the word of the
// line that holds it.
AnswerRead readResultCodes(std::string_view line, std::span<int> codes);

}  // namespace engine

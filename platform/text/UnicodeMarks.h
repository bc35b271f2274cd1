#pragma once
// The marks of every script by their Unicode general category, toolkit-free, so that the engine,
// the reader and the programs count and cut text alike.
namespace platform {

// A non-spacing or enclosing mark (categories Mn and Me): drawn over or around the letter
// before it, it takes no place of its own.
bool isNonSpacingMark(char32_t letter);
// A spacing mark (category Mc), a vowel sign beside its consonant: it takes a place, yet
// belongs to the letter before it.
bool isSpacingMark(char32_t letter);

}  // namespace platform

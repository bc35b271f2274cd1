#pragma once
// The letters that the bytes of a text stand for, by the one rule of every program: a line that
// is valid UTF-8 holds its characters, any other line (an older file's Latin-1) one letter a
// byte. Each line is taken by itself, so that a log or a print file that gathers the texts of
// several files shows each as it was written. Toolkit-free: what is shown, measured, printed and
// exported reads text through it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::u32string textLetters(std::string_view bytes);
// Where each of those letters begins, by byte, and the text's size after the last.
std::vector<std::size_t> letterStarts(std::string_view bytes);
std::string utf8Of(std::u32string_view letters);

// A letter drawn over the one before it (a combining accent, a joiner, a variant selector),
// which takes no place of its own.
bool isCombiningLetter(char32_t letter);
// The places the text takes in a fixed-pitch line: its letters but the combining ones.
std::size_t textColumns(std::string_view bytes);
// The start of the text that takes at most `columns` places, cut between letters (a combining
// letter stays with the one it is drawn over); the bytes are kept as they are.
std::string firstColumns(std::string_view bytes, std::size_t columns);

}  // namespace platform

#pragma once
// How a number question reads its answer line. The engine's dialogue and the front-end's
// project reader both read answers this way, so that a CON file one of them accepts the other
// accepts too. Only the first 54 columns count. The first token runs from the first non-blank
// to the next blank or comma (a leading comma leaves it empty); for a question of two values
// the second begins after the blanks and commas that follow. An empty token keeps the
// question's default. A token converts as a formatted read of exactly its columns: whole
// numbers are an optional sign and digits, reals any standard notation. A question of one real
// number refuses an answer written with a decimal comma ("1,5"), which would otherwise read as
// the number before the comma.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kAnswerColumns = 54;

enum class AnswerOutcome {
  Taken,       // every value given was read and lies in its range
  NotANumber,  // a token is no number of the question's kind
  OutOfRange,  // a token's value lies outside its range
  DecimalComma,  // one real number written with a decimal comma
};

struct AnswerRead {
  AnswerOutcome outcome = AnswerOutcome::Taken;
  int value = 0;             // which value was refused: 1 or 2
  std::string_view token;    // the refused token, within the line
};

// What the user is told of an answer refused as DecimalComma, in the words of the desktop
// fields: "Please use a decimal point: 1.5, not 1,5."
std::string decimalCommaRefusal(std::string_view token);

// Reads `count` (1 or 2) values of the line; each value holds its default on entry and its
// answer on return. The first value is stored before the second is read, so a refused second
// leaves an accepted first in place. T is int or double.
template <typename T>
AnswerRead readAnswer(std::string_view line, int count, T lo1, T& value1, T hi1, T lo2, T& value2, T hi2);

template <typename T>
AnswerRead readAnswer(std::string_view line, T lo, T& value, T hi) {
  T unused{};
  return readAnswer(line, 1, lo, value, hi, T{}, unused, T{});
}

// The first line of a CON file, which no question answers: 0 or 2 in the place of a whole
// number answer. Every reader refuses a file that begins otherwise.
bool isConFirstLine(std::string_view line);

}  // namespace engine

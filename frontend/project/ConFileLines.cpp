/*
 * Holds a whole CON file in memory and hands out its lines through one position, which next,
 * required and unread move and lineNumber reports. Number answers go through read, which lets the
 * engine's reader parse them and turns any outcome but Taken into a ParseError built by refusal.
 * An error takes its line number from the current position, so the line being parsed must be the
 * one read last.
 */
#include "project/ConFileLines.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <type_traits>

#include "dialogue/AnswerNumbers.h"
#include "format/InputFile.h"
#include "dialogue/ResultCodes.h"

namespace gradwin {
namespace {

std::string shown(int value) { return std::to_string(value); }

// Gives the shortest text that reads back as the same value. to_chars writes no terminating null,
// so the string is cut at the returned end.
std::string shown(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// "Forward selection not in range (0,3)", "Error in input" or the decimal-comma advice, then
// where and what: "Line 9 (Forward selection): "x" where a whole number from 0 to 3 is expected".
template <typename T>
ParseError refusal(const Question<T>& question, engine::AnswerOutcome outcome, std::string_view answer, int line) {
  const std::string range = shown(question.lo) + " to " + shown(question.hi);
  // The order decides the heading: the decimal-comma advice wins even over the question's own
  // failure, which in turn replaces both the unreadable and the out-of-range words.
  std::string reason = outcome == engine::AnswerOutcome::DecimalComma ? engine::decimalCommaRefusal(answer)
                       : question.failure                             ? question.failure
                       : outcome == engine::AnswerOutcome::NotANumber
                           ? "Error in input"
                           : std::string(question.name) + " not in range (" + shown(question.lo) + "," +
                                 shown(question.hi) + ")";
  reason += "\r\nLine " + std::to_string(line) + " (" + question.name + "): \"" + std::string(answer) + "\" where " +
            (std::is_integral_v<T> ? "a whole number" : "a number") + " from " + range + " is expected";
  return {std::move(reason), question.number, question.help};
}

}  // namespace

ConFileLines::ConFileLines(std::istream& in) {
  for (std::string line; fmtio::readInputLine(in, line) == fmtio::LineRead::Line;) lines_.push_back(std::move(line));
}

std::optional<std::string> ConFileLines::next() {
  // At the end the position stays put, so lineNumber still gives the last line for an error raised
  // afterwards.
  if (at_ >= lines_.size()) return std::nullopt;
  return lines_[at_++];
}

std::string ConFileLines::required() {
  auto line = next();
  if (!line) throw ParseError{"Premature end of project file", 5152, 3043};
  return *line;
}

ParseError ConFileLines::outOfRange(const IntQuestion& question, std::string_view answer) const {
  return refusal(question, engine::AnswerOutcome::OutOfRange, answer, lineNumber());
}

void ConFileLines::resultCodes(const IntQuestion& question, std::size_t places, std::vector<int>& codes) {
  const std::string line = required();
  if (engine::keepsDefaults(line)) {
    codes.clear();
    return;
  }
  // Only grows the list: with 8 codes and 5 places, the last 3 keep their values. It also makes
  // sure that first(places) stays within the vector.
  codes.resize(std::max(codes.size(), places), question.byDefault);
  const engine::AnswerRead read = engine::readResultCodes(line, std::span<int>(codes).first(places));
  if (read.outcome != engine::AnswerOutcome::Taken)
    throw refusal(question, read.outcome, read.token, lineNumber());
}

template <typename T>
std::pair<T, T> ConFileLines::read(int count, const Question<T>& first, const Question<T>& second,
                                   const std::string& line, bool ranged) const {
  // The defaults go in before the engine reads, so a value that the answer leaves out keeps its
  // default.
  T a = first.byDefault, b = second.byDefault;
  // lowest() is needed here, since min() of a double is the smallest positive value and would shut
  // out zero and negatives.
  constexpr T kLowest = std::numeric_limits<T>::lowest(), kHighest = std::numeric_limits<T>::max();
  const engine::AnswerRead read =
      ranged ? engine::readAnswer(line, count, first.lo, a, first.hi, second.lo, b, second.hi)
             : engine::readAnswer(line, count, kLowest, a, kHighest, kLowest, b, kHighest);
  // read.value tells which of the two values was refused; anything but 2 blames the first
  // question.
  if (read.outcome != engine::AnswerOutcome::Taken)
    throw refusal(read.value == 2 ? second : first, read.outcome, read.token, lineNumber());
  return {a, b};
}

// The header's inline templates call read, whose body is here, so each type used with them needs
// an instantiation or the program does not link.
template std::pair<int, int> ConFileLines::read(int, const IntQuestion&, const IntQuestion&, const std::string&,
                                                bool) const;
template std::pair<double, double> ConFileLines::read(int, const RealQuestion&, const RealQuestion&,
                                                      const std::string&, bool) const;

}  // namespace gradwin

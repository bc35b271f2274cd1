/*
 * Puts a number question and repeats it until readAnswer() takes the line. Each pass shows the
 * range with the current default, reads a line, and then returns, stops the run or asks again.
 * Accepted values go straight into the caller's variables. False is returned only when the
 * library's answers have run out.
 */
#include <string>
#include <type_traits>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/Dialogue.h"
#include "core/EngineStop.h"
#include "dialogue/RangeText.h"

namespace engine {

template <typename T>
bool Dialogue::ask(int count, T lo1, T& value1, T hi1, T lo2, T& value2, T hi2) {
  for (;;) {
    if (count == 1) console_.line(rangeLine(lo1, value1, hi1));
    else console_.line(rangeLine(lo1, value1, hi1, lo2, value2, hi2));

    std::string line;
    if (!console_.readAnswer(line)) {
      if (console_.library()) return false;
      if (console_.automated()) {
        const char* text = std::is_integral_v<T> ? "EOF of automated input, quitting..." : "Error: EOF on automated input";
        console_.stopMsg(text, kConsoleOnlyStatus);
      }
      if (ansEof() == 1) continue;
      // The keyboard gave no line: the question counts as answered, and the values stand as they
      // are.
      return true;
    }
    // A pair can be taken in part: after "5 x" with 5 in range, value1 is already 5, so the
    // repeated question offers 5 as its default.
    const AnswerRead read = readAnswer(line, count, lo1, value1, hi1, lo2, value2, hi2);
    if (read.outcome == AnswerOutcome::Taken) return true;
    if (read.outcome == AnswerOutcome::DecimalComma) {
      const std::string refusal = decimalCommaRefusal(read.token);
      if (console_.automated() || console_.library()) console_.stopMsg(console_.atAnswerPlace(refusal), kConsoleOnlyStatus);
      console_.line(" " + refusal);
      continue;
    }
    const bool rejected = read.outcome == AnswerOutcome::NotANumber;
    const char* refusal = rejected ? "Error in input" : " ERROR, parameter out of range";
    if (console_.automated()) console_.stopMsg(refusal, kConsoleOnlyStatus);
    // The library's answers are a file: the answer after a refused one answers the next
    // question, not this one again, so the run stops at the refused line.
    if (console_.library()) console_.stopMsg(console_.atAnswerPlace(refusal), kGeneralFailure);
    console_.line(rejected ? "Error in input, please try again" : " ERROR, number out of range, try again");
  }
}

bool Dialogue::askInt(int lo, int& value, int hi) {
  int unused = 0;
  // With a count of 1 the second range is never looked at; the zeros only fill the parameters.
  return ask(1, lo, value, hi, 0, unused, 0);
}
bool Dialogue::askInt(int lo1, int& value1, int hi1, int lo2, int& value2, int hi2) {
  return ask(2, lo1, value1, hi1, lo2, value2, hi2);
}
bool Dialogue::askReal(double lo, double& value, double hi) {
  double unused = 0;
  return ask(1, lo, value, hi, 0.0, unused, 0.0);
}
// Here a comma separates the two values, so "1,5" reads as 1 and 5, where the one-value form
// refuses it.
bool Dialogue::askReal(double lo1, double& value1, double hi1, double lo2, double& value2, double hi2) {
  return ask(2, lo1, value1, hi1, lo2, value2, hi2);
}

}  // namespace engine

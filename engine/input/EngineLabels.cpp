/*
 * Builds default labels from a short word and a number padded to a set width, so that labels of
 * one kind line up.
 */
#include "input/EngineLabels.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {
namespace {

std::string printed(const char* pattern, int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, number);
  return buffer;
}

Label numbered(std::string_view word, int number) {
  if (number <= 9999) return Label::fromText(std::string(word) + printed("%4d", number));
  // Leading zeros keep the last four digits in place: 10007 gives SPE10007.
  return Label::fromText(std::string(word.substr(0, 3)) + std::to_string(number / 10000) +
                         printed("%04d", number % 10000));
}

}  // namespace

Label defaultSpeciesLabel(int number) { return numbered("SPEC", number); }
Label defaultSampleLabel(int number) { return numbered("SAMP", number); }

// The width follows the file's variable count, not the number itself: variable 7 has one blank
// after the V among 50 variables and two among 150.
Label defaultVariableLabel(int number, int nVariables) {
  if (nVariables < 100) return Label::fromText(printed("V%2d", number));
  if (nVariables < 999) return Label::fromText(printed("V%3d", number));
  return Label::fromText(printed("%4d VAR", number));
}


}  // namespace engine

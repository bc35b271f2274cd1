#include "EngineLabels.h"

#include <cstdio>
#include <string>

#include "FormatReader.h"

namespace engine {
namespace {

std::string printed(const char* pattern, int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, number);
  return buffer;
}

Label numbered(std::string_view word, int number) {
  if (number <= 9999) return Label::fromText(std::string(word) + printed("%4d", number));
  return Label::fromText(std::string(word.substr(0, 3)) + std::to_string(number / 10000) +
                         printed("%04d", number % 10000));
}

}  // namespace

Label defaultSpeciesLabel(int number) { return numbered("SPEC", number); }
Label defaultSampleLabel(int number) { return numbered("SAMP", number); }

Label defaultVariableLabel(int number, int nVariables) {
  if (nVariables < 100) return Label::fromText(printed("V%2d", number));
  if (nVariables < 999) return Label::fromText(printed("V%3d", number));
  return Label::fromText(printed("%4d VAR", number));
}

Label productLabel(const Label& first, const Label& second) {
  return Label::fromText(std::string(first.half(0).substr(0, 3)) + "*" + std::string(second.half(0)));
}

bool readLabelBlock(fmtio::LineSource& source, std::vector<Label>& labels) {
  static const fmtio::Format kLabelFormat = fmtio::Format::compile("(20A4)");
  if (labels.empty()) return true;
  fmtio::InputList items;
  for (Label& l : labels) items.texts(l.chars.data(), 2, 4);
  return fmtio::readFormatted(kLabelFormat, source, items) == fmtio::ReadStatus::Ok;
}

}  // namespace engine

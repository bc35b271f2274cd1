#include "EngineLabels.h"

#include <cstdio>
#include <string>

#include "FormatWriter.h"
#include "InputAbort.h"
#include "LabelBlocks.h"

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

bool readLabelBlock(Engine& engine, fmtio::FileLineSource& source, std::vector<Label>& labels,
                    const std::string& fileName, datafile::BlankLabels blank) {
  datafile::LabelNotes notes;
  if (!datafile::readLabelBlock(source, labels, notes, blank)) return false;
  warnAboutFile(engine, notes.warning(), fileName);
  return true;
}

}  // namespace engine

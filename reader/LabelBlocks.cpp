#include "LabelBlocks.h"

#include <algorithm>
#include <string_view>

#include "format/CharacterBoundary.h"
#include "DefaultLabels.h"
#include "LabelFields.h"
#include "format/FieldParse.h"
#include "format/ListedItems.h"
#include "ReadWarnings.h"

namespace datafile {
namespace {

constexpr std::size_t kLabelsPerLine = 10;

// "The file ends before the labels of all 5 samples: every sample takes its default label".
std::string labelsEndWarning(int count, const char* whatTakesDefaults) {
  return "The file ends before the labels of all " + std::to_string(count) + " " + whatTakesDefaults +
         " takes its default label";
}

bool separatesValues(char c) { return c == ' ' || c == '\t' || c == ','; }

// A free number: digits with a sign, point or exponent, or "r*v" and "r*".
bool isFreeNumber(std::string_view token) {
  if (const std::size_t star = token.find('*'); star != std::string_view::npos) {
    const std::string_view repeat = token.substr(0, star);
    if (repeat.empty() || repeat.find_first_not_of("0123456789") != std::string_view::npos) return false;
    token.remove_prefix(star + 1);
    if (token.empty()) return true;
  }
  double value = 0;
  return token.find_first_of("0123456789") != std::string_view::npos && fmtio::parseRealField(token, 0, value);
}

// A line of numbers of which two share one label's 8 columns: values, not labels. Labels that
// are numbers (years, plot numbers) each keep to their own columns.
bool holdsValues(std::string_view line) {
  bool shared = false;
  std::size_t lastColumn = std::string_view::npos;  // where the number before ends
  for (std::size_t pos = 0; pos < line.size();) {
    if (separatesValues(line[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < line.size() && !separatesValues(line[end])) ++end;
    if (!isFreeNumber(line.substr(pos, end - pos))) return false;
    if (lastColumn != std::string_view::npos && lastColumn / kLabelWidth == pos / kLabelWidth) shared = true;
    lastColumn = end - 1;
    pos = end;
  }
  return shared;
}

std::string withoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

template <typename T>
void append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

bool readLabelBlock(fmtio::FileLineSource& source, std::vector<Label>& labels, LabelNotes& notes,
                    const std::vector<char>* held) {
  LabelNotes block;
  std::string line;
  for (std::size_t first = 0; first < labels.size(); first += kLabelsPerLine) {
    if (!source.next(line)) return false;
    const std::size_t count = std::min(kLabelsPerLine, labels.size() - first);
    const std::string_view text(line);
    const std::string onLine = " on line " + std::to_string(source.lineNumber());
    // Values are read as labels all the same; what the labels make of them is not named.
    const bool values = holdsValues(text);
    if (values) block.valueLines.push_back(quotedOnLine(withoutBlanksAround(text), source.lineNumber()));
    bool byCharacters = false;
    const LabelFields fields = labelFields(text, count, byCharacters);
    if (byCharacters) block.characterLines.push_back(source.lineNumber());
    std::size_t blanks = 0;
    std::vector<std::string> longNames;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t begin = fields[k];
      if (begin >= text.size()) {
        labels[first + k] = Label{};
        if (!held || (first + k < held->size() && (*held)[first + k] != 0)) ++blanks;
        continue;
      }
      // A label keeps the whole characters of its first 8 bytes; what its field holds past
      // them (a character its 8th byte would cut) is left out.
      const std::string_view field = text.substr(begin, fields[k + 1] - begin);
      const std::size_t room = byCharacters ? kLabelWidth : (k + 1) * kLabelWidth - begin;
      const std::size_t kept = fmtio::wholeCharacters(field, room);
      labels[first + k] = Label::fromText(field.substr(0, kept));
      if (const std::string left = withoutBlanksAround(field.substr(kept)); !left.empty())
        block.cutCharacters.push_back("\"" + left + "\"" + onLine);
      if (const std::string_view name = nameRunningOn(text, fields, k); !name.empty())
        longNames.push_back(quotedOnLine(std::string(name), source.lineNumber()));
    }
    if (values) continue;
    if (blanks > 0) block.shortLines.push_back(std::to_string(blanks) + onLine);
    // A line with text past its last label is named for that, which a long name most often is.
    if (text.find_first_not_of(" \t", fields[count]) != std::string_view::npos)
      block.linesPastLabels.push_back(source.lineNumber());
    else append(block.longNames, longNames);
  }
  append(notes.valueLines, block.valueLines);
  append(notes.linesPastLabels, block.linesPastLabels);
  append(notes.longNames, block.longNames);
  append(notes.characterLines, block.characterLines);
  append(notes.cutCharacters, block.cutCharacters);
  append(notes.shortLines, block.shortLines);
  return true;
}

std::string LabelNotes::warning() const {
  std::vector<std::string> parts;
  if (!valueLines.empty())
    parts.push_back(
        "Lines of numbers stand where labels should be, not 8 characters a label: they are read as labels, not as "
        "values (do the file's counts match its table?): " +
        fmtio::listed(valueLines, kListedItems, " lines"));
  if (!linesPastLabels.empty()) {
    std::vector<std::string> numbers;
    for (std::size_t line : linesPastLabels) numbers.push_back(std::to_string(line));
    parts.push_back(std::string("Labels are 8 characters, ten to a line: text past the last label of line") +
                    (linesPastLabels.size() > 1 ? "s " : " ") + fmtio::listed(numbers, kListedItems) + " is not read");
  }
  if (!longNames.empty())
    parts.push_back("Labels are 8 characters: a name longer than its label runs on into the labels after it: " +
                    fmtio::listed(longNames, kListedItems, " more"));
  if (!characterLines.empty()) {
    std::vector<std::string> numbers;
    for (std::size_t line : characterLines) numbers.push_back(std::to_string(line));
    parts.push_back(std::string("Labels are 8 bytes, but the letters of several bytes on line") +
                    (characterLines.size() > 1 ? "s " : " ") + fmtio::listed(numbers, kListedItems) +
                    " show labels of 8 characters: they are read by characters");
  }
  if (!cutCharacters.empty())
    parts.push_back("Labels are 8 bytes: a character that a label's end would cut is left out: " +
                    fmtio::listed(cutCharacters, kListedItems, " more"));
  if (!shortLines.empty())
    parts.push_back("A label line ends before its last labels, which are left blank: " +
                    fmtio::listed(shortLines, kListedItems, " lines"));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\n") + part;
  return text;
}

std::string linesAfterLabelsWarning(fmtio::FileLineSource& source) {
  std::vector<std::string> lines;
  std::string line;
  while (source.next(line))
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(std::to_string(source.lineNumber()));
  if (lines.empty()) return {};
  return "Lines after the sample labels are not read (do the file's counts match its table?): line" +
         std::string(lines.size() > 1 ? "s " : " ") + fmtio::listed(lines, kListedItems);
}

void readLabelBlocks(fmtio::FileLineSource& source, DataFileInfo& info, SampleLabelMaker sampleLabelDefault,
                     const std::vector<char>& held) {
  LabelNotes notes;
  const std::size_t linesBefore = source.lineNumber();
  info.variableLabels.assign(static_cast<std::size_t>(info.nVariables), Label{});
  info.variableLabelsRead = readLabelBlock(source, info.variableLabels, notes);
  if (!info.variableLabelsRead)
    for (int v = 1; v <= info.nVariables; ++v)
      info.variableLabels[static_cast<std::size_t>(v) - 1] = defaultVariableLabel(v, info.nVariables);

  info.sampleLabels.assign(static_cast<std::size_t>(info.highestSample), Label{});
  info.sampleLabelsRead =
      info.variableLabelsRead && readLabelBlock(source, info.sampleLabels, notes, &held);
  if (!info.sampleLabelsRead)
    for (int s = 1; s <= info.highestSample; ++s)
      info.sampleLabels[static_cast<std::size_t>(s) - 1] = sampleLabelDefault(s, info.highestSample);
  info.warn(notes.warning());
  if (info.sampleLabelsRead) info.warn(linesAfterLabelsWarning(source));
  // A file without label lines takes the defaults by design; one whose labels stop short
  // most likely lost lines, and its labels would otherwise change without a word.
  if (!info.variableLabelsRead && source.lineNumber() > linesBefore)
    info.warn(labelsEndWarning(info.nVariables, "variables: every variable and sample"));
  else if (info.variableLabelsRead && !info.sampleLabelsRead)
    info.warn(labelsEndWarning(info.highestSample, "samples: every sample"));
}

void setSolutionLabels(DataFileInfo& info) {
  static const char* kAxes[] = {"AX1", "AX2", "AX3", "AX4"};
  info.variableLabels.clear();
  for (const char* axis : kAxes) info.variableLabels.push_back(Label::fromText(axis));
  info.variableLabelsRead = true;
  info.sampleLabels.resize(static_cast<std::size_t>(info.highestSample));
  info.sampleLabelsRead = true;
}

}  // namespace datafile

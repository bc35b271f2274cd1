#include "LabelBlocks.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "text/TextCuts.h"
#include "text/TextLetters.h"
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

// "line 7", "lines 7, 8 and 9".
std::string linesNamed(const std::vector<std::size_t>& lines) {
  std::vector<std::string> numbers;
  for (std::size_t line : lines) numbers.push_back(std::to_string(line));
  return std::string(lines.size() > 1 ? "lines " : "line ") + fmtio::listed(numbers, kListedItems);
}

struct LabelLine {
  std::string text;
  std::size_t number = 0;  // in the file
  std::size_t block = 0, first = 0, count = 0;
  LinePlacing placing;
};

// How the file's lines that read whole both ways are read: as its other label lines show the
// padding, or by bytes, the layout the programs write, when they show none or both.
LinePadding paddingOfEither(const std::vector<LabelLine>& lines) {
  const auto shows = [&lines](LinePadding padding) {
    return std::any_of(lines.begin(), lines.end(), [padding](const LabelLine& l) { return l.placing.padding == padding; });
  };
  const bool bytes = shows(LinePadding::Bytes), characters = shows(LinePadding::Characters);
  if (bytes == characters) return LinePadding::Either;
  return characters ? LinePadding::Characters : LinePadding::Bytes;
}

// The part of label k's field that its label keeps. By bytes: its text as written, but for a
// character whose bytes its 8th byte cut, which its field holds whole and which is left out. By
// characters: the whole letters of its first 8 bytes (a name of 8 characters that takes more is
// cut as a writer cuts a long name).
std::string_view keptOf(std::string_view text, const LabelFields& fields, std::size_t k, bool byCharacters) {
  const std::size_t begin = fields[k];
  if (begin >= text.size()) return {};
  const std::string_view field = text.substr(begin, fields[k + 1] - begin);
  if (byCharacters) return field.substr(0, platform::wholeLettersWithin(field, kLabelWidth));
  const std::vector<std::size_t> starts = platform::letterStarts(field);
  const std::size_t room = (k + 1) * kLabelWidth - begin;
  return field.substr(0, *std::prev(std::upper_bound(starts.begin(), starts.end(), room)));
}

// "7 ("Wiązów", by characters "Wiązówka")": the line and its first label that the two readings
// read differently.
std::string eitherLine(const LabelLine& line) {
  const auto label = [&line](std::size_t k, bool byCharacters) {
    const LabelFields& fields = byCharacters ? line.placing.characters : line.placing.bytes;
    return Label::fromText(keptOf(line.text, fields, k, byCharacters)).trimmed();
  };
  std::size_t k = 0;
  while (k + 1 < line.count && label(k, false) == label(k, true)) ++k;
  return std::to_string(line.number) + " (\"" + label(k, false) + "\", by characters \"" + label(k, true) + "\")";
}

// A tab before text.
bool tabBeforeText(std::string_view text) {
  const std::size_t tab = text.find('\t');
  return tab != std::string_view::npos && text.find_first_not_of(" \t", tab) != std::string_view::npos;
}

void placeLine(const LabelLine& line, bool byCharacters, const LabelBlock& block, LabelNotes& notes) {
  const std::string_view text(line.text);
  const std::size_t count = line.count;
  std::vector<Label>& labels = *block.labels;
  const std::string onLine = " on line " + std::to_string(line.number);
  // Values are read as labels all the same; what the labels make of them is not named.
  const bool values = holdsValues(text);
  if (values) notes.valueLines.push_back(quotedOnLine(withoutBlanksAround(text), line.number));
  if (byCharacters) notes.characterLines.push_back(line.number);
  const LabelFields& fields = byCharacters ? line.placing.characters : line.placing.bytes;
  std::size_t blanks = 0;
  std::vector<std::string> longNames;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = line.first + k;
    const std::size_t begin = fields[k];
    if (begin >= text.size()) {
      labels[at] = Label{};
      if (!block.held || (at < block.held->size() && (*block.held)[at] != 0)) ++blanks;
      continue;
    }
    const std::string_view field = text.substr(begin, fields[k + 1] - begin);
    const std::string_view kept = keptOf(text, fields, k, byCharacters);
    labels[at] = Label::fromText(kept);
    if (const std::string left = withoutBlanksAround(field.substr(kept.size())); !left.empty())
      notes.cutCharacters.push_back("\"" + left + "\"" + onLine);
    if (const std::string_view name = nameRunningOn(text, fields, k); !name.empty())
      longNames.push_back(quotedOnLine(std::string(name), line.number));
  }
  if (values) return;
  if (blanks > 0) notes.shortLines.push_back(std::to_string(blanks) + onLine);
  // A line with text past its last label is named for that, which a long name most often is. A
  // line that fills its last label, no more, holds every label in its place, as the programs write
  // them: a name longer than its label would have pushed text past it, and a tab in it is a
  // character of a label; in any other line tabs part the labels.
  const bool past = text.find_first_not_of(" \t", fields[count]) != std::string_view::npos;
  const bool fills = (byCharacters ? platform::textLetters(text).size() : text.size()) >= count * kLabelWidth;
  if (past) notes.linesPastLabels.push_back(line.number);
  else if (!fills) append(notes.longNames, longNames);
  if ((past || !fills) && tabBeforeText(text)) notes.tabLines.push_back(line.number);
}

}  // namespace

std::size_t readLabels(fmtio::FileLineSource& source, const std::vector<LabelBlock>& blocks, LabelNotes& notes) {
  std::vector<LabelLine> lines;
  std::size_t read = 0;
  for (; read < blocks.size(); ++read) {
    const std::size_t size = blocks[read].labels->size();
    bool whole = true;
    for (std::size_t first = 0; first < size; first += kLabelsPerLine) {
      std::string text;
      whole = source.next(text);
      if (!whole) break;
      const std::size_t count = std::min(kLabelsPerLine, size - first);
      LinePlacing placing = placeLabels(text, count);
      lines.push_back({std::move(text), source.lineNumber(), read, first, count, std::move(placing)});
    }
    if (!whole) break;
  }
  const LinePadding either = paddingOfEither(lines);
  for (const LabelLine& line : lines) {
    if (line.block >= read) break;
    const LinePadding padding = line.placing.padding;
    if (padding == LinePadding::Either && either == LinePadding::Either) notes.eitherLines.push_back(eitherLine(line));
    const bool byCharacters =
        padding == LinePadding::Characters || (padding == LinePadding::Either && either == LinePadding::Characters);
    placeLine(line, byCharacters, blocks[line.block], notes);
  }
  return read;
}

std::string LabelNotes::warning() const {
  std::vector<std::string> parts;
  if (!valueLines.empty())
    parts.push_back(
        "Lines of numbers stand where labels should be, not 8 characters a label: they are read as labels, not as "
        "values (do the file's counts match its table?): " +
        fmtio::listed(valueLines, kListedItems, " lines"));
  if (!linesPastLabels.empty())
    parts.push_back("Labels are 8 characters, ten to a line: text past the last label of " + linesNamed(linesPastLabels) +
                    " is not read");
  if (!longNames.empty())
    parts.push_back("Labels are 8 characters: a name longer than its label runs on into the labels after it: " +
                    fmtio::listed(longNames, kListedItems));
  if (!characterLines.empty())
    parts.push_back(std::string("Labels are 8 bytes, but the letters of several bytes on ") + linesNamed(characterLines) +
                    " show labels of 8 characters: they are read by characters");
  if (!eitherLines.empty())
    parts.push_back(std::string("Labels are 8 bytes, or 8 characters as some tools pad them: line") +
                    (eitherLines.size() > 1 ? "s " : " ") + fmtio::listed(eitherLines, kListedItems) + " read" +
                    (eitherLines.size() > 1 ? "" : "s") +
                    " whole both ways, and the file's other label lines do not show which: " +
                    (eitherLines.size() > 1 ? "they are" : "it is") + " read by bytes");
  if (!tabLines.empty())
    parts.push_back(std::string("Labels are 8 characters padded with blanks, not parted by tabs: the tabs on ") +
                    linesNamed(tabLines) + " are read as characters of the labels");
  if (!cutCharacters.empty())
    parts.push_back("Labels are 8 bytes: a character that a label's end would cut is left out: " +
                    fmtio::listed(cutCharacters, kListedItems));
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
  info.sampleLabels.assign(static_cast<std::size_t>(info.highestSample), Label{});
  const std::size_t read = readLabels(source, {{&info.variableLabels}, {&info.sampleLabels, &held}}, notes);
  info.variableLabelsRead = read > 0;
  info.sampleLabelsRead = read > 1;
  if (!info.variableLabelsRead)
    for (int v = 1; v <= info.nVariables; ++v)
      info.variableLabels[static_cast<std::size_t>(v) - 1] = defaultVariableLabel(v, info.nVariables);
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

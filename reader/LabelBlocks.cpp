#include "LabelBlocks.h"

#include <algorithm>
#include <string_view>

#include "DefaultLabels.h"
#include "ListedItems.h"
#include "ReadWarnings.h"

namespace datafile {
namespace {

constexpr std::size_t kLabelsPerLine = 10;
constexpr std::size_t kLabelWidth = 8;

// "The file ends before the labels of all 5 samples: every sample takes its default label".
std::string labelsEndWarning(int count, const char* whatTakesDefaults) {
  return "The file ends before the labels of all " + std::to_string(count) + " " + whatTakesDefaults +
         " takes its default label";
}

}  // namespace

bool readLabelBlock(fmtio::FileLineSource& source, std::vector<Label>& labels,
                    std::vector<std::size_t>& linesPastLabels) {
  std::vector<std::size_t> overlong;
  std::string line;
  for (std::size_t first = 0; first < labels.size(); first += kLabelsPerLine) {
    if (!source.next(line)) return false;
    const std::size_t count = std::min(kLabelsPerLine, labels.size() - first);
    const std::string_view text(line);
    for (std::size_t k = 0; k < count; ++k)
      labels[first + k] = Label::fromText(text.substr(std::min(k * kLabelWidth, text.size()), kLabelWidth));
    if (text.find_first_not_of(" \t", count * kLabelWidth) != std::string_view::npos)
      overlong.push_back(source.lineNumber());
  }
  linesPastLabels.insert(linesPastLabels.end(), overlong.begin(), overlong.end());
  return true;
}

std::string textPastLabelsWarning(const std::vector<std::size_t>& lines) {
  if (lines.empty()) return {};
  std::vector<std::string> numbers;
  for (std::size_t line : lines) numbers.push_back(std::to_string(line));
  return std::string("Labels are 8 characters, ten to a line: text past the last label of line") +
         (lines.size() > 1 ? "s " : " ") + fmtio::listed(numbers, kListedItems) + " is not read";
}

void readLabelBlocks(fmtio::FileLineSource& source, DataFileInfo& info, SampleLabelMaker sampleLabelDefault) {
  std::vector<std::size_t> linesPastLabels;
  const std::size_t linesBefore = source.lineNumber();
  info.variableLabels.assign(static_cast<std::size_t>(info.nVariables), Label{});
  info.variableLabelsRead = readLabelBlock(source, info.variableLabels, linesPastLabels);
  if (!info.variableLabelsRead)
    for (int v = 1; v <= info.nVariables; ++v)
      info.variableLabels[static_cast<std::size_t>(v) - 1] = defaultVariableLabel(v, info.nVariables);

  info.sampleLabels.assign(static_cast<std::size_t>(info.highestSample), Label{});
  info.sampleLabelsRead = info.variableLabelsRead && readLabelBlock(source, info.sampleLabels, linesPastLabels);
  if (!info.sampleLabelsRead)
    for (int s = 1; s <= info.highestSample; ++s)
      info.sampleLabels[static_cast<std::size_t>(s) - 1] = sampleLabelDefault(s, info.highestSample);
  info.warn(textPastLabelsWarning(linesPastLabels));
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

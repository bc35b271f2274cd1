#include "LabelBlocks.h"

#include "DefaultLabels.h"
#include "FormatReader.h"

namespace datafile {
namespace {

bool readLabels(fmtio::LineSource& source, std::vector<Label>& labels) {
  static const fmtio::Format kLabelFormat = fmtio::Format::compile("(20A4)");
  if (labels.empty()) return true;
  fmtio::InputList items;
  for (Label& l : labels) items.texts(l.chars.data(), 2, 4);
  return fmtio::readFormatted(kLabelFormat, source, items) == fmtio::ReadStatus::Ok;
}

}  // namespace

void readLabelBlocks(fmtio::LineSource& source, DataFileInfo& info, SampleLabelMaker sampleLabelDefault) {
  info.variableLabels.assign(static_cast<std::size_t>(info.nVariables), Label{});
  info.variableLabelsRead = readLabels(source, info.variableLabels);
  if (!info.variableLabelsRead)
    for (int v = 1; v <= info.nVariables; ++v)
      info.variableLabels[static_cast<std::size_t>(v) - 1] = defaultVariableLabel(v, info.nVariables);

  info.sampleLabels.assign(static_cast<std::size_t>(info.highestSample), Label{});
  info.sampleLabelsRead = info.variableLabelsRead && readLabels(source, info.sampleLabels);
  if (!info.sampleLabelsRead)
    for (int s = 1; s <= info.highestSample; ++s)
      info.sampleLabels[static_cast<std::size_t>(s) - 1] = sampleLabelDefault(s, info.highestSample);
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

/*
 * Fits field widths to a table and edits numbers, header and labels into a buffer that reaches the
 * stream in blocks. The widths are computed first, since the format line, the values per line and
 * every field depend on them. Text still buffered is written when the Output is destroyed, so the
 * stream must outlive it.
 */
#include "generator/Layout.h"

#include <algorithm>
#include <cstdio>

namespace gradgen {
namespace {

int digits(long value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

void writeLabelBlock(Output& out, const std::vector<std::string>& labels) {
  for (std::size_t first = 0; first < labels.size(); first += kLabelsPerLine) {
    std::string line;
    const std::size_t last = std::min(labels.size(), first + kLabelsPerLine);
    for (std::size_t i = first; i < last; ++i) {
      std::string label = labels[i].substr(0, kLabelWidth);
      label.resize(kLabelWidth, ' ');
      line += label;
    }
    // For an all-blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out.text(line);
    out.endLine();
  }
}

}  // namespace

Widths widthsFor(const Table& table) {
  // Starting both at 0 makes room for the zeros that the table does not store.
  double low = 0.0, high = 0.0;
  for (const auto& sample : table.samples) {
    for (const Entry& entry : sample) {
      low = std::min(low, entry.value);
      high = std::max(high, entry.value);
    }
  }
  // Both extremes are measured because a minus sign takes a column: at one decimal, -10.0 needs
  // five and 99.0 only four, so the width is 6.
  const std::size_t value =
      1 + std::max(fixed(low, 0, table.decimals).size(), fixed(high, 0, table.decimals).size());
  return {std::max(5, 1 + digits(static_cast<long>(table.samples.size()))),
          std::max(4, 1 + digits(table.variables)), static_cast<int>(value)};
}

int valuesPerLine(const Widths& widths) {
  // With a sample field of 5, values of width 9 give 75 / 9 = 8 per line; width 6 would give 12,
  // held to 10.
  return std::clamp((kRecordColumns - widths.sample) / widths.value, 1, 10);
}

std::string realDescriptor(const Table& table, const Widths& widths) {
  return "F" + std::to_string(widths.value) + "." + std::to_string(table.decimals);
}

void Output::integer(long value, int width) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%*ld", width, value);
  buffer_.append(text, static_cast<std::size_t>(length));
}

std::string fixed(double value, int width, int decimals) {
  char text[512];  // enough for any double in %f
  const int length = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

void Output::endLine() {
  buffer_ += '\n';
  if (buffer_.size() >= (1u << 20)) flush();
}

void Output::flush() {
  stream_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

// The count is the caller's: couplets per line, variables, or variables and samples, depending on
// the form.
void writeHeader(Output& out, const Table& table, std::string_view format, std::string_view count) {
  out.text(std::string_view(table.title).substr(0, kRecordColumns));
  out.endLine();
  out.text(format);
  out.endLine();
  out.text(count);
  out.endLine();
}

void writeLabels(Output& out, const Table& table) {
  writeLabelBlock(out, table.variableLabels);
  writeLabelBlock(out, table.sampleLabels);
}

}  // namespace gradgen

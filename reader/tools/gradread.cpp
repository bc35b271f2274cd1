// Reads a data file as the suite's programs do and prints what it holds.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "text/TextCuts.h"
#include "format/TerminalText.h"
#include "files/OversizedWrites.h"

namespace {

// A label in 8 cells as a fixed-pitch terminal shows it: a wide letter takes two, an accent drawn
// over a letter none.
std::string shownLabel(const datafile::Label& label) {
  return platform::padToColumns(fmtio::terminalSafe(label.text()), label.chars.size());
}

void printLabels(const char* heading, const std::vector<datafile::Label>& labels) {
  std::printf("%s (%zu):\n", heading, labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i)
    std::printf("%s%s%s", i % 10 == 0 ? "  " : " ", shownLabel(labels[i]).c_str(),
                i % 10 == 9 || i + 1 == labels.size() ? "\n" : "");
}

// A value with the digits it was written with, so that 4e-05, 1234567.2 and 20230415 show as
// read, in columns of at least 9.
std::string valueText(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  (void)error;  // 32 characters hold every double
  std::string shown(text, end);
  return shown.size() < 9 ? std::string(9 - shown.size(), ' ') + shown : shown;
}

// A count of rows: digits only.
bool parseRows(const char* text, std::size_t& rows) {
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, rows);
  return text != end && error == std::errc() && stop == end;
}

}  // namespace

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  std::size_t maxRows = 10;
  if (argc < 2 || argc > 3 || (argc == 3 && !parseRows(argv[2], maxRows))) {
    std::fprintf(stderr, "usage: gradread DATAFILE [ROWS]\n");
    return 2;
  }
  datafile::DataTable table = datafile::readDataTable(argv[1]);
  const datafile::DataFileInfo& info = table.info;
  if (!info.ok) {
    std::fprintf(stderr, "%s:  %s\n", fmtio::terminalSafeName(argv[1]).c_str(), fmtio::terminalSafe(info.message).c_str());
    return 1;
  }
  if (!info.warning.empty())
    std::fprintf(stderr, "%s:  %s\n", fmtio::terminalSafeName(argv[1]).c_str(), fmtio::terminalSafe(info.warning).c_str());
  std::printf("File:      %s\nTitle:     %s\nForm:      %s\n", fmtio::terminalSafeName(argv[1]).c_str(),
              fmtio::terminalSafe(info.title).c_str(), datafile::formName(info.form));
  std::printf("Variables: %d\nSamples:   %zu stored, highest number %d\n", info.nVariables, table.sampleNumbers.size(),
              info.highestSample);
  printLabels(info.variableLabelsRead ? "Variable labels" : "Variable labels (defaults)", info.variableLabels);
  printLabels(info.sampleLabelsRead ? "Sample labels" : "Sample labels (defaults)", info.sampleLabels);
  std::printf("First rows:\n");
  for (std::size_t r = 0; r < table.sampleNumbers.size() && r < maxRows; ++r) {
    std::printf(
        "  %5d %s", table.sampleNumbers[r],
        shownLabel(info.sampleLabels[static_cast<std::size_t>(table.sampleNumbers[r]) - 1]).c_str());
    for (int v = 0; v < info.nVariables && v < 12; ++v)
      std::printf(" %s", valueText(table.value(r, static_cast<std::size_t>(v))).c_str());
    std::printf("%s\n", info.nVariables > 12 ? " ..." : "");
  }
  return 0;
}

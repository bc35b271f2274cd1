#pragma once
// The forward-selection summary's two tables, as its list views show them, and the same
// tables as TAB-separated text for the clipboard.
#include <string>
#include <vector>

#include "run/SelectionLog.h"

namespace gradwin::run {

struct SummaryTable {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
};

// Best candidate first.
SummaryTable marginalTable(const SelectionLog& log);
// Steps in selection order, each with the extra fit the engine added its variable with, in the
// decimals that tell the steps apart (none reads as zero that is not); with tests the P and F
// columns follow in the print file's decimals ("?" for a value the print file did not hold,
// kUntestableCell for a test that could not be done).
inline constexpr const char* kUntestableCell = "untestable";

SummaryTable conditionalTable(const SelectionLog& log, bool tests);

std::string summaryClipboardText(const SelectionLog& log, bool tests);

inline constexpr const char* kClipboardNote =
    "The two tables are now on the clipboard\r\nYou can paste them into any spreadsheet.";

}  // namespace gradwin::run

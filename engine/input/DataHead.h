#pragma once
// The first lines of a data file as the engine reads them: title, format line and count,
// and the form they announce. The species and the explanatory-variable readers share it
// and word its failures each in their own messages.
#include <optional>
#include <string>

#include "format/Format.h"
#include "format/LineSource.h"

namespace engine {

enum class DataForm { Full, Condensed, Free, Solution };

enum class HeadProblem {
  None,
  Unreadable,   // end of file or error in the first lines, or neither an I nor "free"
  Parentheses,  // no parenthesis closes the format within 80 columns
};

// The most couplets a condensed file's record may hold.
inline constexpr int kMaxCouplets = 100;

struct DataHead {
  DataForm form = DataForm::Full;
  std::string title;       // columns 1-80 cut between whole letters, blank-padded
  std::string formatLine;  // columns 1-80, blank-padded; blanked behind the format when the count stood there
  std::optional<fmtio::Format> format;  // full and condensed; empty when the interpreter cannot use it
  int count = 0;                        // variables (full, free), couplets per record (condensed)
  int freeSamples = 0;                  // free format: the number of samples
  bool compactSolution = false;         // solution files: the compact layout rather than the tabbed one
  int lines = 0;                        // lines read before the first record
};

// Reads the head from the start of the source. Solution files are recognised only when
// asked for; otherwise their lines are taken as a data file's.
HeadProblem readDataHead(fmtio::LineSource& source, DataHead& head, bool solutionFiles);

}  // namespace engine

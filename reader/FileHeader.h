#pragma once
// The first lines of a data file: title, format line and count, and which form the file
// takes.
#include <optional>
#include <string>

#include "DataFileReading.h"
#include "format/Format.h"
#include "format/LineSource.h"

namespace datafile {

// Data files are card images: what a line holds past column 80 is not read.
inline constexpr std::size_t kRecordColumns = 80;

struct FileHeader {
  DataForm form = DataForm::Full;
  std::string title;       // line 1 within 80 columns, cut between whole letters
  std::string formatLine;  // line 2, cut to 80 columns
  std::optional<fmtio::Format> format;  // full and condensed; empty when it cannot be interpreted
  int count = 0;            // variables (full), couplets (condensed), variables (free)
  int freeSamples = 0;      // free format: the number of samples
  int headerLines = 0;      // lines before the first record
};

// Reads the header lines from the start of the source. Returns a failure message, or an
// empty text when the header is good.
std::string readFileHeader(fmtio::LineSource& source, FileHeader& header);

}  // namespace datafile

#pragma once
// The head of an explanatory-variable file up to its first record: the form, the number
// of variables (a condensed file is read through once for it), the solution file's
// score table, and the header lines that show it.
#include <memory>
#include <optional>
#include <vector>

#include "CoupletRecord.h"
#include "input/DataHead.h"
#include "Engine.h"
#include "format/LineSource.h"
#include "ReadWarnings.h"
#include "input/VariableMessages.h"

namespace engine {

struct VariableFile {
  DataHead head;
  int nvar = 0;
  std::optional<fmtio::Format> rowFormat;    // full format and solution files
  std::unique_ptr<datafile::CoupletRecord> lookAhead;  // condensed format: the next record, read ahead
  std::size_t lookAheadLine = 0;                        // the line it begins on
  datafile::TextPastFormat pastFormat;       // what the records' lines hold past the format
  std::vector<char> heldSamples;             // by sample number, non-zero for the file's samples, once read
};

// Reads up to the first record and shows the header.
VariableFile openVariableFile(Engine& engine, fmtio::FileLineSource& source, const VariableMessages& messages);

}  // namespace engine

/*
 * Brings an explanatory-variable file to the point where its records can be read: takes the head,
 * finds the number of variables and the row format for the form at hand, and shows the header. A
 * condensed file does not state its number of variables, so it is read through once, rewound, and
 * its first record kept in the VariableFile for the caller. Failures go to VariableMessages, whose
 * stops do not return.
 */
#include "input/VariableFile.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

constexpr int kMaxVariables = 4000;

// The heading starts either at the line's first character or after six others. The length test
// keeps substr from throwing on a line shorter than that.
bool isScoreHeading(std::string_view line) {
  return line.substr(0, 14) == " SAMPLE SCORES" || (line.size() > 6 && line.substr(6, 14) == " Sample scores");
}

// Finds the sample-score table of a solution file and passes over its heading lines.
void findSampleScores(fmtio::LineSource& source, VariableFile& file, const VariableMessages& messages) {
  std::string line;
  do {
    // readError does not return, so a file without the heading ends the loop here.
    if (!source.next(line)) messages.readError(0);
  } while (!isScoreHeading(line));
  for (int skip = file.head.compactSolution ? 1 : 5; skip > 0; --skip)
    if (!source.next(line)) messages.readError(0);
  file.rowFormat = fmtio::Format::compile(file.head.compactSolution ? "(1X,I5,11X,4F5.2)" : "(I5,12X,4(1X,F9.4))");
  // Both row formats above read a sample number and four values, one for each axis; the three must
  // change together.
  file.nvar = 4;
}

// The first pass over a condensed file: the number of variables is the largest variable
// number of any couplet read. Then back to the first record, which is read ahead.
void countCondensedVariables(fmtio::FileLineSource& source, VariableFile& file, const VariableMessages& messages) {
  if (file.head.count > kMaxCouplets) messages.couplets();
  if (!file.head.format) messages.readError(0);
  file.lookAhead = std::make_unique<datafile::CoupletRecord>(file.head.count);
  datafile::CoupletRecord& record = *file.lookAhead;
  int lastSample = 0;
  for (;;) {
    // lastSample is the last sample read whole, which the message names as the one before the
    // error; it is 0 when the first record fails.
    if (record.read(*file.head.format, source) != fmtio::ReadStatus::Ok) messages.readError(lastSample);
    if (record.sample <= 0) break;
    lastSample = record.sample;
    // The highest number counts, not how many variables occur: couplets for variables 3 and 12
    // alone give nvar = 12.
    file.nvar = std::max(file.nvar, record.largestVariable());
  }
  source.rewind();
  std::string line;
  for (int i = 0; i < file.head.lines; ++i) source.next(line);
  file.lookAheadLine = source.lineNumber() + 1;
  // The first pass reads without pastFormat, so that text past the format is not gathered twice
  // from the same lines.
  if (record.read(*file.head.format, source, &file.pastFormat) != fmtio::ReadStatus::Ok) messages.readError(0);
}

}  // namespace

VariableFile openVariableFile(Engine& engine, fmtio::FileLineSource& source, const VariableMessages& messages) {
  VariableFile file;
  // The two failing cases need no break, because their messages do not return.
  switch (readDataHead(source, file.head, true)) {
    case HeadProblem::Unreadable:
      messages.unreadableHead();
    case HeadProblem::Parentheses:
      messages.parentheses();
    case HeadProblem::None:
      break;
  }
  switch (file.head.form) {
    case DataForm::Solution:
      findSampleScores(source, file, messages);
      break;
    case DataForm::Condensed:
      countCondensedVariables(source, file, messages);
      break;
    case DataForm::Full:
      file.rowFormat = file.head.format;
      file.nvar = file.head.count;
      break;
    case DataForm::Free:
      file.nvar = file.head.count;
      break;
  }
  // The colon ends the output when no items are left: with five items the line for the number of
  // samples is not written, and the free form gives a sixth to fill it.
  const char* header =
      "(/1X,'File  : ',A/' Title : ',A79/' Format : ',1X,A68/' No. of ',A,'variables : ',I5/:' No. of samples :',17X,"
      "I5/)";
  if (file.head.form == DataForm::Free)
    showAndPrint(engine, fmtio::write(header, {messages.fileName(), file.head.title, file.head.formatLine,
                                               messages.word(), file.nvar, file.head.freeSamples}));
  else
    showAndPrint(engine, fmtio::write(header, {messages.fileName(), file.head.title, file.head.formatLine,
                                               messages.word(), file.nvar}));
  // Tested after the header, so the user sees the number that is refused. Exactly 4000 variables
  // pass.
  if (file.nvar > kMaxVariables) messages.tooManyVariables(kMaxVariables, 64);
  return file;
}

}  // namespace engine

// The exports of libpastconv.so.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "datafilewriter/DataFileWriter.h"
#include "dialogs/FieldValidation.h"
#include "files/FailureText.h"
#include "format/InputFile.h"
#include "files/Outcome.h"
#include "files/SafeFileWriter.h"
#include "pastconv/TableNotes.h"
#include "pastconv/TextTable.h"
#include "pastconv_api.h"
#include "text/TextCuts.h"

// A parameter changed on one side only, in the export or in its entry type, stops the build here.
static_assert(std::is_same_v<decltype(&_pastgrd), PastgrdEntry>);
static_assert(std::is_same_v<decltype(&pastgrd_message), PastgrdMessageEntry>);
static_assert(std::is_same_v<decltype(&pastgrd_convert), PastgrdConvertEntry>);
static_assert(std::is_same_v<decltype(&pastgrd_convert_watched), PastgrdConvertWatchedEntry>);

namespace {

using pastconv::Result;

// A result, and for a failure the reason the caller is told.
struct Told {
  // The defaults describe a success with nothing to tell.
  Result result = Result::Converted;
  std::string reason;
};

// A success gets an empty reason, which convert later fills with the notes on the table.
Told told(Result result) { return {result, result == Result::Converted ? "" : pastgrd_message(static_cast<int>(result))}; }

// A failure in the library's words, followed by the reason its cause gave.
Told told(Result result, const std::string& reason) {
  Told failure = told(result);
  failure.reason += "\r\n" + reason;
  return failure;
}

// The data file could not be saved: which file and why.
Told cannotSave(const char* path, const std::string& reason) {
  // The text naming the file takes the place of the general CannotWrite message instead of
  // following it.
  return {Result::CannotWrite, platform::cannotText("save", path, reason)};
}

// On failure `text` is left as it was and the reader's own error is dropped: readTable reports
// CannotReadText for any cause.
bool readText(const char* path, std::string& text) {
  std::string error;
  const auto bytes = fmtio::readInputFile(path, error);
  if (!bytes) return false;
  text.assign(bytes->begin(), bytes->end());
  return true;
}

// The caller's watch, told each permille of a stage once; a watch that answers "stop" ends the
// conversion by Stopped, thrown through it to the entry.
class Watch {
 public:
  // Caught in pastgrd_convert_watched and turned into Result::Stopped, so that it does not leave
  // through the C interface.
  struct Stopped {};

  Watch(PastgrdWatch watch, void* context) : watch_(watch), context_(context) {}

  // The stage's StageDone: 1 reading the text, 2 writing the data file.
  pastconv::StageDone stage(int number) {
    // Without a watch the function is empty, so whoever receives it must test it before calling,
    // as writeDataFile and parseTextTable do.
    if (!watch_) return {};
    // The function keeps a pointer to this Watch and must not outlive it.
    return [this, number](double done) {
      // Cut down, not rounded: 0.4567 is told as 456.
      const int permille = std::clamp(static_cast<int>(done * 1000.0), 0, 1000);
      // The stage is compared too, so that a new stage is told even at the permille the last one
      // ended on.
      if (number == stage_ && permille == permille_) return;
      stage_ = number;
      permille_ = permille;
      if (watch_(context_, number, permille) != 0) throw Stopped();
    };
  }

 private:
  PastgrdWatch watch_;
  void* context_;
  // No report can match these starting values, as stages are 1 and 2 and a permille is at least 0,
  // so the first one gets through.
  int stage_ = 0;
  int permille_ = -1;
};

// The layout the entry points' int flags describe.
pastconv::TableLayout layoutOf(int skipLines, int generateVariableLabels, int generateSampleLabels,
                               int emptyCellsAreZero, int samplesInColumns, const char* decimalMark,
                               const char* groupMark) {
  // Filled by position, so the order here must follow the members of TableLayout; any flag other
  // than 0 counts as set.
  pastconv::TableLayout layout{skipLines, generateVariableLabels != 0, generateSampleLabels != 0,
                               emptyCellsAreZero != 0, samplesInColumns != 0, {}};
  // The two marks differ when empty: an empty decimal mark leaves the layout's own, while an empty
  // group mark replaces it. Null leaves either alone.
  if (decimalMark && *decimalMark) layout.desktop.decimal = decimalMark;
  if (groupMark) layout.desktop.group = groupMark;
  return layout;
}

// A title is one line: its line ends would start the format line early.
std::string titleLine(const char* title) {
  // A null title becomes an empty line. Each line-end character becomes one blank, so CR LF leaves
  // two.
  std::string line = title ? title : "";
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

// The value field is sized before the file is opened, so a table that fails there never reaches
// `path`. After that the text goes to the SafeFileWriter, and the conversion counts as done only
// when commit succeeds.
Told writeDataFile(const pastconv::LabelledTable& table, const char* path, bool condensed, const char* title,
                   const pastconv::StageDone& done) {
  // The writer goes through the values sample by sample twice: to size their field, to write them.
  int pass = 0;
  // The view points into `table` and its function refers to locals of this call, so it is good
  // only until the return.
  const datafile::TableToWrite view{table.samples,
                                    table.variables,
                                    &table.variableNames,
                                    &table.sampleNames,
                                    [&table, &done, &pass](int i, int k) {
                                      if (k == 0 && done) {
                                        // The first value of the first sample marks a new pass.
                                        // Each pass is half of the stage: of 200 samples, sample
                                        // 100 is told as 0.25 in the first pass and 0.75 in the
                                        // second.
                                        if (i == 0) ++pass;
                                        // A watch that answers "stop" throws from here, out
                                        // through the datafile functions, so commit is not
                                        // reached.
                                        done((pass - 1 + static_cast<double>(i) / table.samples) / 2);
                                      }
                                      // The same order as parseTextTable fills: with 3 variables,
                                      // variable 1 of sample 2 is at 2 * 3 + 1 = 7.
                                      return table.values[static_cast<std::size_t>(i) * static_cast<std::size_t>(table.variables) +
                                                          static_cast<std::size_t>(k)];
                                    },
                                    datafile::Precision::Double};
  datafile::ValueField field;
  // Any text from valueFieldFor means failure; the user gets the NotANumber message in its place.
  if (!datafile::valueFieldFor(view, field).empty()) return told(Result::NotANumber);
  platform::SafeFileWriter out(path);
  if (!out.isOpen()) return cannotSave(path, out.error());
  const std::string error = condensed ? datafile::writeCondensedFormat(out, titleLine(title), view, field)
                                      : datafile::writeFullFormat(out, titleLine(title), view, field);
  // Returns ahead of commit, so a value that does not fit leaves the new file uncommitted.
  if (!error.empty()) return told(Result::ValueTooWide, error);
  if (const platform::Outcome written = out.commit(); !written) return cannotSave(path, written.reason());
  return told(Result::Converted);
}

// A cell as the message quotes it: short enough for a box.
std::string quotedCell(const std::string& text) {
  // Counted in bytes, without the quotes and dots. The cut falls between whole letters, so a
  // longer UTF-8 cell may show fewer than 24.
  constexpr std::size_t kShown = 24;
  if (text.size() <= kShown) return "\"" + text + "\"";
  return "\"" + text.substr(0, platform::wholeLettersWithin(text, kShown)) + "...\"";
}

// Names the cell, and for a number written otherwise what it looks like: a spreadsheet set to a
// language that writes a decimal comma or groups thousands copies its numbers so.
std::string cellReason(Result result, const pastconv::StoppingCell& cell, const platform::NumberMarks& desktop) {
  // Both count from 1, and the row includes skipped lines and the label row: with 2 lines skipped
  // and a label row, the first row of values is row 4.
  const std::string place = "Row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column);
  if (result == Result::EmptyCell) return place + " of the table is empty.";
  // Readings are set only when every cell parsed but a column's numbers were in doubt, so this
  // must come before the "not a number" wording.
  if (!cell.readings.empty()) return place + " of the table holds " + quotedCell(cell.text) + ", which " + cell.readings + ".";
  std::string reason = place + " of the table holds " + quotedCell(cell.text) + ", which is not a number.";
  if (const auto looks = platform::numberLookalike(cell.text, desktop)) reason += "\r\nIt " + *looks + ".";
  return reason;
}

// The table of the text file; a table that does not read is told with the cell it stops at.
Told readTable(const char* textPath, const pastconv::TableLayout& layout, pastconv::LabelledTable& table,
               const pastconv::StageDone& done) {
  std::string text;
  // The null test comes first, as readText passes the path straight on.
  if (!textPath || !readText(textPath, text)) return told(Result::CannotReadText);
  pastconv::StoppingCell cell;
  const Result result = pastconv::parseTextTable(text, layout, table, &cell, done);
  // The parser fills `cell` for these two results only; the others get their general message.
  if (result == Result::NotANumber || result == Result::EmptyCell) return {result, cellReason(result, cell, layout.desktop)};
  return told(result);
}

Told convert(const char* textPath, const char* dataPath, const pastconv::TableLayout& layout, bool condensed,
             const char* title, Watch& watch) {
  if (!dataPath) return told(Result::CannotReadText);
  pastconv::LabelledTable table;
  // A table that was not read whole returns here, before anything is written.
  if (Told read = readTable(textPath, layout, table, watch.stage(1)); read.result != Result::Converted) return read;
  Told written = writeDataFile(table, dataPath, condensed, title, watch.stage(2));
  // Only a success takes the notes; a failure keeps the reason for it.
  if (written.result == Result::Converted) written.reason = notesText(table.notes);
  return written;
}

}  // namespace

extern "C" int _pastgrd(const char* textPath, const char* dataPath, int skipLines, int generateVariableLabels,
                        int generateSampleLabels, int emptyCellsAreZero, int condensed, int samplesInColumns,
                        const char* title) {
  // With no buffer for a reason, the caller gets the result number alone.
  return pastgrd_convert(textPath, dataPath, skipLines, generateVariableLabels, generateSampleLabels, emptyCellsAreZero,
                         condensed, samplesInColumns, title, nullptr, 0);
}

extern "C" int pastgrd_convert(const char* textPath, const char* dataPath, int skipLines, int generateVariableLabels,
                               int generateSampleLabels, int emptyCellsAreZero, int condensed, int samplesInColumns,
                               const char* title, char* reason, int size) {
  // No watch means no progress calls and no stopping, and null marks leave those of the layout.
  return pastgrd_convert_watched(textPath, dataPath, skipLines, generateVariableLabels, generateSampleLabels,
                                 emptyCellsAreZero, condensed, samplesInColumns, title, reason, size, nullptr, nullptr,
                                 nullptr, nullptr);
}

extern "C" int pastgrd_convert_watched(const char* textPath, const char* dataPath, int skipLines,
                                       int generateVariableLabels, int generateSampleLabels, int emptyCellsAreZero,
                                       int condensed, int samplesInColumns, const char* title, char* reason, int size,
                                       PastgrdWatch watch, void* context, const char* decimalMark,
                                       const char* groupMark) {
  // The other two conversion entries forward to this one, so a change here reaches all three.
  const pastconv::TableLayout layout = layoutOf(skipLines, generateVariableLabels, generateSampleLabels,
                                                emptyCellsAreZero, samplesInColumns, decimalMark, groupMark);
  Told outcome;
  Watch watched(watch, context);
  try {
    outcome = convert(textPath, dataPath, layout, condensed != 0, title, watched);
  } catch (const std::bad_alloc&) {
    // Running out of memory gives the same result as a table past the parser's limits.
    outcome = told(Result::TooLarge);
  } catch (const Watch::Stopped&) {
    outcome = told(Result::Stopped);
  }
  // A caller may pass no buffer; the result is returned either way.
  if (reason && size > 0) {
    // One byte is kept for the NUL: a size of 64 holds at most 63 bytes of text, cut between whole
    // letters, and a size of 1 gives an empty string.
    const std::size_t length = platform::wholeLettersWithin(outcome.reason, static_cast<std::size_t>(size) - 1);
    std::memcpy(reason, outcome.reason.data(), length);
    reason[length] = '\0';
  }
  return static_cast<int>(outcome.result);
}

// The texts are literals, so the caller may keep the pointer and must not free it.
extern "C" const char* pastgrd_message(int result) {
  // There is no default, so that a compiler can warn of a Result without a text; a number outside
  // the list falls through to the last return.
  switch (static_cast<Result>(result)) {
    case Result::Converted: return "The data file was created.";
    case Result::CannotReadText: return "The copied text cannot be read.";
    case Result::NoTable: return "The copied text holds no table of values.";
    case Result::NotANumber: return "A cell of the table is not a number.";
    case Result::EmptyCell: return "A cell of the table is empty.";
    // The limits repeat kMaxSamples and kMaxVariables of the table parser and must change with
    // them.
    case Result::TooLarge: return "The table is larger than a data file can hold (25000 samples, 5000 variables).";
    case Result::CannotWrite: return "The data file cannot be written.";
    case Result::ValueTooWide: return "A value is too large for the data file's fields.";
    case Result::BlankRow: return "The table holds a blank row: remove it and copy the table again.";
    case Result::ControlInLabel:
      return "A label holds a NUL or carriage-return character: remove it and copy the table again.";
    case Result::Stopped: return "The conversion was stopped.";
  }
  return "Unknown result of the conversion.";
}

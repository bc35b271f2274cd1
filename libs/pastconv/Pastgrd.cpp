// The exports of libpastconv.so.
#include <new>
#include <string>
#include <type_traits>

#include "DataFileWriter.h"
#include "InputFile.h"
#include "SafeFileWriter.h"
#include "TextTable.h"
#include "pastconv_api.h"

static_assert(std::is_same_v<decltype(&_pastgrd), PastgrdEntry>);
static_assert(std::is_same_v<decltype(&pastgrd_message), PastgrdMessageEntry>);

namespace {

using pastconv::Result;

bool readText(const char* path, std::string& text) {
  std::string error;
  const auto bytes = fmtio::readInputFile(path, error);
  if (!bytes) return false;
  text.assign(bytes->begin(), bytes->end());
  return true;
}

// A title is one line: its line ends would start the format line early.
std::string titleLine(const char* title) {
  std::string line = title ? title : "";
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

Result writeDataFile(const pastconv::LabelledTable& table, const char* path, bool condensed, const char* title) {
  const datafile::TableToWrite view{table.samples, table.variables, &table.variableNames, &table.sampleNames,
                                    [&table](int i, int k) {
                                      return table.values[static_cast<std::size_t>(i) * static_cast<std::size_t>(table.variables) +
                                                          static_cast<std::size_t>(k)];
                                    }};
  datafile::ValueField field;
  if (!datafile::valueFieldFor(view, field).empty()) return Result::NotANumber;
  platform::SafeFileWriter out(path);
  if (!out.isOpen()) return Result::CannotWrite;
  const std::string error = condensed ? datafile::writeCondensedFormat(out, titleLine(title), view, field)
                                      : datafile::writeFullFormat(out, titleLine(title), view, field);
  if (!error.empty()) return Result::ValueTooWide;
  return out.commit() ? Result::Converted : Result::CannotWrite;
}

Result convert(const char* textPath, const char* dataPath, const pastconv::TableLayout& layout, bool condensed,
               const char* title) {
  if (!textPath || !dataPath) return Result::CannotReadText;
  std::string text;
  if (!readText(textPath, text)) return Result::CannotReadText;
  pastconv::LabelledTable table;
  if (const Result parsed = pastconv::parseTextTable(text, layout, table); parsed != Result::Converted) return parsed;
  return writeDataFile(table, dataPath, condensed, title);
}

}  // namespace

extern "C" int _pastgrd(const char* textPath, const char* dataPath, int skipLines, int generateVariableLabels,
                        int generateSampleLabels, int emptyCellsAreZero, int condensed, int samplesInColumns,
                        const char* title) {
  const pastconv::TableLayout layout{skipLines, generateVariableLabels != 0, generateSampleLabels != 0,
                                     emptyCellsAreZero != 0, samplesInColumns != 0};
  try {
    return static_cast<int>(convert(textPath, dataPath, layout, condensed != 0, title));
  } catch (const std::bad_alloc&) {
    return static_cast<int>(Result::TooLarge);
  }
}

extern "C" const char* pastgrd_message(int result) {
  switch (static_cast<Result>(result)) {
    case Result::Converted: return "The data file was created.";
    case Result::CannotReadText: return "The copied text cannot be read.";
    case Result::NoTable: return "The copied text holds no table of values.";
    case Result::NotANumber: return "A cell of the table is not a number.";
    case Result::EmptyCell: return "A cell of the table is empty.";
    case Result::TooLarge: return "The table is larger than a data file can hold (25000 samples, 5000 variables).";
    case Result::CannotWrite: return "The data file cannot be written.";
    case Result::ValueTooWide: return "A value is too large for the data file's fields.";
    case Result::BlankRow: return "The table holds a blank row: remove it and copy the table again.";
    case Result::ControlInLabel:
      return "A label holds a NUL or carriage-return character: remove it and copy the table again.";
  }
  return "Unknown result of the conversion.";
}

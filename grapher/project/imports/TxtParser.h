#pragma once
// Reads the engine's text files line by line: the SOL file's sections, tokens, reals and score
// rows, reporting a failure through the owner's callback as "Line %i in file %s", and the raw
// lines of print files and of CON files (whose answers the dialogue's walker reads). Lines are
// read whole, whatever their length, with LF or CR LF ends; the parser throws only when the
// file cannot be opened.
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/TaggedLabel.h"

namespace grapher {

class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TxtParser {
 public:
  // title, text, warning flag, help id.
  using Callback = std::function<void(const std::string&, const std::string&, bool, int)>;

  TxtParser(const std::string& path, Callback callback);
  virtual ~TxtParser();
  TxtParser(const TxtParser&) = delete;
  TxtParser& operator=(const TxtParser&) = delete;

  // 0-based index of the current line, -1 before the first.
  int GetLineNumber() const { return lineCount_; }
  const std::string& GetLine() const { return line_; }

  // The next line; false at the end of the file, quietly, and after a read that failed, which
  // is told (once, naming the file and the system's reason) and ends the file for ReadFailed().
  bool ReadLineQuiet();
  bool ReadFailed() const { return !failure_.empty(); }
  // The file ended at a line longer than any that is read (fmtio::kMaxInputLine).
  bool LineTooLong() const { return tooLong_; }
  bool ReadLine();
  bool IsBlankLine() const;
  // Reads n + 1 lines (none for n < 0).
  bool SkipLines(int n);
  // Reads lines until one that begins with the prefix.
  bool FindLine(const std::string& prefix, bool caseSensitive);

  // Marks the markers (in this order) that lines of the rest of the file begin with.
  bool FindSections(const std::vector<std::string>& markers, std::vector<int>& found);
  // Up to four values of the current line, in the fields of the SOL layout from column `at` on
  // (fmtio::separatedFields): how many come before the first blank field or the end of the line,
  // or -1 at a field that is not wholly a number and at a value after a blank field.
  int ReadSeparatedReals(std::size_t at, float values[4]);

  // Parses the current line as a score row of a SOL file: number and label by column, the
  // values in the fields after them, whatever the field separator. A field of asterisks (a
  // value that an older engine could not fit in its column) reads as NaN, for the caller to
  // leave its column out; a value that is not wholly a number is refused.
  bool ReadScoreLine(bool compactLabel, int& number, TaggedLabel& label, float values[4], float* fifth, float* sixth,
                     const std::string& what, int helpId);

 private:
  // "Line %i in file %s" for the line just read.
  std::string LinePlace() const;
  void Report(const std::string& title, const std::string& text, bool warning, int helpId) const;

  std::FILE* file_ = nullptr;
  std::string failure_;
  std::string path_;
  Callback callback_;
  std::string line_;
  int lineCount_ = -1;
  bool tooLong_ = false;
};

// Skips leading spaces; with two or more characters left, cuts trailing spaces.
std::string TrimSpaces(const std::string& text);
// A whole number or real at the start of a token, as the engine writes them; nothing for a token
// that does not begin with a number.
std::optional<long> ParseLeadingInt(const std::string& token);
std::optional<double> ParseLeadingReal(const std::string& token);
// A field of asterisks: a number that was too wide for its column when it was written.
bool IsOverflowField(const std::string& token);

}  // namespace grapher

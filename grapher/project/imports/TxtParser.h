#pragma once
// Reads the engine's text files (CON, SOL and print files) line by line: raw lines, tokens and
// typed reads that each take one line, check the value and report a failure through the
// owner's callback as "Line %i in file %s". Lines are read whole, whatever their length, with
// LF or CR LF ends; the parser throws only when the file cannot be opened.
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue/ConAnswers.h"
#include "project/TaggedLabel.h"
#include "project/lists/IndexList.h"
#include "project/lists/InteractionList.h"
#include "project/lists/WeightList.h"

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

  void SetDelimiters(const std::string& delimiters) { delimiters_ = delimiters; }
  // 0-based index of the current line, -1 before the first.
  int GetLineNumber() const { return lineCount_; }
  const std::string& GetLine() const { return line_; }

  // The next line; false at the end of the file, quietly, and after a read that failed, which
  // is told (once, naming the file and the system's reason) and ends the file for ReadFailed().
  bool ReadLineQuiet();
  bool ReadFailed() const { return !failure_.empty(); }
  bool ReadLine();
  bool IsBlankLine() const;
  // Reads n + 1 lines (none for n < 0).
  bool SkipLines(int n);
  // Reads lines until one that begins with the prefix.
  bool FindLine(const std::string& prefix, bool caseSensitive);

  // Tokens of the current line under the delimiter set; FirstToken starts at the cursor.
  std::optional<std::string> FirstToken(bool skipWhiteSpace);
  std::optional<std::string> NextToken();
  // Moves the cursor to a 0-based column of the current line; false beyond its end.
  bool SetColumn(int column);
  int Tokenize(std::vector<std::string>& tokens);
  // Marks the markers (in this order) that lines of the rest of the file begin with.
  bool FindSections(const std::vector<std::string>& markers, std::vector<int>& found);
  bool ReadFourReals(float values[4]);
  // Up to four reals, to the end of the line: how many were read, or -1 at a token that is no number.
  int ReadLeadingReals(float values[4]);

  // A file-name answer of a CON file, read as the engine reads it (FileAnswer.h): the default
  // for a blank answer, empty for a skipped file.
  bool ReadName(std::string& name, const std::string& what, bool allowEmpty, int helpId,
                const std::string& byDefault = {});
  bool ReadInt(int& value, const std::string& what, int min, int max, int forbidden, int helpId);
  bool ReadReal(float& value, const std::string& what, float min, float max, int helpId);
  bool ReadIntPair(int& first, int& second, const std::string& what, int min, int max, int helpId);

  // One or two answers of a CON file, read as the engine reads them (AnswerNumbers.h): a blank
  // answer keeps the range's default, only the first 54 columns count, a token that is no
  // number of its kind, a value out of range and a real written with a decimal comma are refused.
  bool ReadAnswer(int& value, const std::string& what, const engine::answers::Range<int>& range, int helpId);
  bool ReadAnswer(double& value, const std::string& what, const engine::answers::Range<double>& range, int helpId);
  // The same of the line just read.
  bool TakeAnswer(int& value, const std::string& what, const engine::answers::Range<int>& range, int helpId);
  bool ReadAnswers(double& first, double& second, const std::string& what, const engine::answers::Range<double>& range1,
                   const engine::answers::Range<double>& range2, int helpId);
  // The line of output codes, one for each of `places` places (ResultCodes.h).
  bool ReadResultCodes(std::size_t places, const std::string& what, int helpId);

  bool ReadIndices(IndexList& list, const std::string& what, int helpId);
  bool ReadInteractions(InteractionList& list, const std::string& what, int helpId);
  bool ReadWeights(WeightList& list, const std::string& what, int helpId);
  // Parses the current line as a score row of a SOL file: number and label by column, the
  // values as tokens after them. A field of asterisks (a value that an older engine could not
  // fit in its column) reads as NaN, for the caller to leave its column out.
  bool ReadScoreLine(bool compactLabel, int& number, TaggedLabel& label, float values[4], float* fifth, float* sixth,
                     const std::string& what, int helpId);

  // "Line %i in file %s" for the line just read, with the text that follows.
  std::string LinePlace() const;

 private:
  void Report(const std::string& title, const std::string& text, bool warning, int helpId) const;
  template <typename T>
  bool ReadAnswerLine(int count, T& first, T& second, const std::string& what, const engine::answers::Range<T>& range1,
                      const engine::answers::Range<T>& range2, int helpId);
  template <typename T>
  bool TakeAnswerLine(int count, T& first, T& second, const std::string& what, const engine::answers::Range<T>& range1,
                      const engine::answers::Range<T>& range2, int helpId);
  std::optional<std::string> TokenAt(std::size_t& position, const std::string& delimiters) const;

  std::FILE* file_ = nullptr;
  std::string failure_;
  std::string path_;
  Callback callback_;
  std::string line_;
  std::string delimiters_ = " \t\n,=";
  std::size_t cursor_ = 0;
  std::size_t scan_ = 0;  // where the next token of the current scan starts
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

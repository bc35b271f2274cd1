#pragma once
// The lines of a CON file as the project reader takes them, and their number answers read by
// the engine's own rules (AnswerNumbers.h), so that the front-end opens the files the engine
// replays and refuses those it stops on. A refused answer ends the reading with a parse error
// that names the line, the answer and what the question expects.
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gradwin {

// Why a project file cannot be read; the reason follows "Error parsing project file:".
struct ParseError {
  std::string reason;
  int number;
  int help;
};

// A number question of the engine as the file answers it: its name in messages, its range,
// the value a blank answer gives (the engine's default) and the message number and help
// topic of a refusal. `failure`, when set, heads every refusal in place of the usual words.
template <typename T>
struct Question {
  const char* name;
  T lo, hi;
  int number, help;
  T byDefault{};
  const char* failure = nullptr;
};
using IntQuestion = Question<int>;
using RealQuestion = Question<double>;

class ConFileLines {
 public:
  // A CR before the line end is dropped; a line longer than any answer can be ends the file
  // there, so the answer it stands for is missing.
  explicit ConFileLines(std::istream& in);

  std::optional<std::string> next();
  // A line the file must hold here: "Premature end of project file" when it has ended.
  std::string required();
  // Gives back the line read last.
  void unread() { --at_; }
  // The number of the line read last, counted from 1.
  int lineNumber() const { return static_cast<int>(at_); }

  // The answer of the next line, or of `line` (the line read last), to a question of one value.
  template <typename T>
  T answer(const Question<T>& question) {
    return answer(question, required());
  }
  template <typename T>
  T answer(const Question<T>& question, const std::string& line) const {
    return read(1, question, question, line, true).first;
  }
  // The answers of the line read last to a question of two values.
  template <typename T>
  std::pair<T, T> answers(const Question<T>& first, const Question<T>& second, const std::string& line) const {
    return read(2, first, second, line, true);
  }
  // The same, whatever the values' ranges: the caller checks them (outOfRange).
  int anyAnswer(const IntQuestion& question, const std::string& line) const {
    return read(1, question, question, line, false).first;
  }
  std::pair<int, int> anyAnswers(const IntQuestion& first, const IntQuestion& second, const std::string& line) const {
    return read(2, first, second, line, false);
  }
  // A line the reader does not keep: it must still answer its question.
  template <typename T>
  void skip(const Question<T>& question) {
    answer(question);
  }
  // The next line, a line of output codes (ResultCodes.h) for the first `places` of `codes`,
  // each a code in the question's range, read as the engine reads it; a blank line empties
  // `codes` (the engine's defaults).
  void resultCodes(const IntQuestion& question, std::size_t places, std::vector<int>& codes);

  // The refusal of `answer`, a value of the line read last that lies outside the question's range.
  ParseError outOfRange(const IntQuestion& question, std::string_view answer) const;

 private:
  template <typename T>
  std::pair<T, T> read(int count, const Question<T>& first, const Question<T>& second, const std::string& line,
                       bool ranged) const;

  std::vector<std::string> lines_;
  std::size_t at_ = 0;
};

}  // namespace gradwin

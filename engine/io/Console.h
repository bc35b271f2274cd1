#pragma once
// Where the engine's dialogue reads and writes: the screen (standard output, or
// "output.log" in automated mode), the keyboard, the answer source (the keyboard or a CON
// file being replayed) and the log destination (the CON file being written, or the screen).
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EngineBuild.h"
#include "format/LineSource.h"

namespace engine {

class Console {
 public:
  Console(EngineBuild build, std::istream& keyboard, std::ostream& screen);

  EngineBuild build() const { return build_; }
  bool library() const { return build_ == EngineBuild::Library; }
  bool automated() const { return automated_; }
  void setAutomated(bool automated) { automated_ = automated; }
  // A dry run of the dialogue: files to be written are named but not made (RunOutputs.h).
  bool dryRun() const { return dryRun_; }
  void setDryRun(bool dryRun) { dryRun_ = dryRun; }

  // Screen output: one line, or text that carries its own line ends (formatted output).
  void line(std::string_view text);
  void text(std::string_view formatted);
  // The screen shows the control characters of texts from files escaped (TerminalText.h),
  // whoever runs the engine (the library's screen is its caller's standard output); only a
  // screen log that the console run writes keeps them as read.
  void setScreenEscaped(bool escaped) { screenEscaped_ = escaped; }
  // Says on the screen, once for each file (`told` remembers it), that the stream's file
  // could not be written and why (DeferredFile.h).
  void tellWriteFailure(std::ofstream& stream, const std::string& name, bool& told);
  // The line that says the file could not be written and why, shown on the screen unless
  // `told` says it was already; `told` is then set.
  std::string tellUnwritten(const std::string& name, const std::string& reason, bool& told);

  // Writes the line, then ends the run with a stop that carries it.
  [[noreturn]] void stopMsg(std::string_view text, int status);
  // Ends the run with a stop that carries lines already on the screen (each ending in '\n'),
  // so that whoever started an unattended run learns the reason too.
  [[noreturn]] void stopShown(std::string_view shown, int status);

  // Answers.
  bool answersFromKeyboard() const { return replay_ == nullptr || keyboardAnswers_; }
  // Whether the keyboard is a terminal. Answers from a keyboard that is not one (a pipe, a
  // file, a here-document) are a script that someone else may have written: they are not
  // counted as typed, and no consent is read from them (OutputPermission.h).
  bool keyboardIsTerminal() const { return keyboardIsTerminal_; }
  void setKeyboardIsTerminal(bool terminal) { keyboardIsTerminal_ = terminal; }
  // Whether the answer being read is the user's own, typed at the terminal.
  bool answersTyped() const { return answersFromKeyboard() && keyboardIsTerminal_; }
  const std::string& replayName() const { return replayName_; }
  bool readAnswer(std::string& line);
  // Where the answer just read stands in a replayed file ("line 12 of run.con"); empty for an
  // answer from the keyboard.
  std::string answerPlace() const;
  // The text followed by "(line 12 of run.con)" for a replayed answer.
  std::string atAnswerPlace(std::string_view text) const;
  // For a replayed file whose answers have run out, the text followed by ": end of the answer
  // file before this question (line 13 of run.con)", the line one past its last; else the text.
  std::string atAnswersEnd(std::string_view text) const;
  // Whether a replayed answer file has no answer left (looks ahead one line).
  bool replayEnded();
  // Before reading, the answer log so far is put in its file's place (see publishFile).
  bool readKeyboard(std::string& line);
  // While on, answers are read at the terminal even when a file is being replayed.
  void answerAtKeyboard(bool on) { keyboardAnswers_ = on; }
  bool answeringAtKeyboard() const { return keyboardAnswers_; }
  void replayFrom(const std::string& name);
  void endReplay();

  // Answer lines.
  void log(std::string_view line);
  void logTo(std::unique_ptr<std::ofstream> file, const std::string& name);
  void logToScreen();
  // Answer lines of a step that may yet be refused are held, then kept (passed on to the
  // log, or to the step around it) or dropped. Steps nest.
  void holdLog() { held_.emplace_back(); }
  void keepLog();
  void dropLog() { held_.pop_back(); }
  bool loggingToScreen() const { return logFile_ == nullptr; }
  // Closes the answer log being written, which then takes the place of the earlier file;
  // the line that says it could not be written, empty when it was (or none is written).
  std::string closeLog();
  const std::string& logName() const { return logName_; }

  // Called before every answer read from the terminal, so that results shown on the
  // screen are on disk while the program waits.
  std::function<void()> beforeTerminalRead;
  // The name the answer log falls back to when a replayed file ends.
  std::string defaultLogName;
  // Answer reads at the terminal that met the end of input.
  int failedReads = 0;

 private:
  EngineBuild build_;
  bool automated_ = false;
  bool dryRun_ = false;
  bool screenEscaped_ = true;
  fmtio::StreamLineSource keyboard_;
  std::ostream& screen_;
  std::unique_ptr<fmtio::FileLineSource> replay_;
  std::optional<std::string> pending_;  // a replayed line read ahead
  bool keyboardAnswers_ = false;
  bool keyboardIsTerminal_ = false;
  std::string replayName_;
  std::vector<std::vector<std::string>> held_;
  std::unique_ptr<std::ofstream> logFile_;
  std::string logName_;
  bool logFailureTold_ = false;
};

// Answers at the terminal for the guard's lifetime, when `on`.
class KeyboardAnswers {
 public:
  KeyboardAnswers(Console& console, bool on) : console_(console), was_(console.answeringAtKeyboard()) {
    if (on) console_.answerAtKeyboard(true);
  }
  ~KeyboardAnswers() { console_.answerAtKeyboard(was_); }
  KeyboardAnswers(const KeyboardAnswers&) = delete;
  KeyboardAnswers& operator=(const KeyboardAnswers&) = delete;

 private:
  Console& console_;
  bool was_;
};

}  // namespace engine

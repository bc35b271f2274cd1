/*
 * Carries the dialogue's traffic: screen text is flushed at once, answers come from the keyboard
 * or a replayed file, and answer lines go to the log file or, without one, to the screen. Reading
 * an answer and testing for the end of a replay share one line read ahead, so the test loses no
 * answer. Held log lines move outward one level at a time and reach the log when the outermost
 * level is kept. Stops are thrown as EngineStop.
 */
#include "io/Console.h"

#include <ostream>

#include "io/DeferredFile.h"
#include "core/EngineStop.h"
#include "format/TerminalText.h"

namespace engine {

// The screen is kept by reference, so its stream must outlive the console.
Console::Console(EngineBuild build, std::istream& keyboard, std::ostream& screen)
    : build_(build), keyboard_(keyboard), screen_(screen) {}

void Console::line(std::string_view text) {
  screen_ << (screenEscaped_ ? fmtio::terminalSafe(text) : std::string(text)) << '\n';
  screen_.flush();
}

void Console::text(std::string_view formatted) {
  screen_ << (screenEscaped_ ? fmtio::terminalSafe(formatted) : std::string(formatted));
  screen_.flush();
}

void Console::tellWriteFailure(std::ofstream& stream, const std::string& name, bool& told) {
  if (told) return;
  if (const std::string reason = writeFailure(stream); !reason.empty()) tellUnwritten(name, reason, told);
}

// The line is returned even when it was shown before, so that a caller can still pass the failure
// on.
std::string Console::tellUnwritten(const std::string& name, const std::string& reason, bool& told) {
  std::string unwritten = unwrittenLine(name, reason);
  if (!told) line(unwritten);
  told = true;
  return unwritten;
}

void Console::stopMsg(std::string_view text, int status) {
  line(text);
  throw EngineStop(status, std::string(text));
}

void Console::stopShown(std::string_view shown, int status) {
  line("");  // the blank line that closes a stop on the screen
  // Only line ends at the two ends are cut: "\nA\nB\n" is carried as "A\nB". Text that is empty or
  // all line ends has no first character to cut from and gets an empty message.
  const auto first = shown.find_first_not_of('\n');
  if (first == std::string_view::npos) throw EngineStop(status, std::string());
  throw EngineStop(status, std::string(shown.substr(first, shown.find_last_not_of('\n') - first + 1)));
}

// The order matters. Answering at the keyboard leaves the replay and its line read ahead
// untouched, so the replay later resumes where it stopped; otherwise the line read ahead must go
// out before the file is read further.
bool Console::readAnswer(std::string& line) {
  if (keyboardAnswers_) return readKeyboard(line);
  if (pending_) {
    line = std::move(*pending_);
    pending_.reset();
    return true;
  }
  return replay_ ? replay_->next(line) : readKeyboard(line);
}

std::string Console::answerPlace() const {
  if (answersFromKeyboard()) return {};
  return "line " + std::to_string(replay_->lineNumber()) + " of " + fmtio::terminalSafeName(replayName_);
}

std::string Console::atAnswerPlace(std::string_view text) const {
  const std::string place = answerPlace();
  return place.empty() ? std::string(text) : std::string(text) + " (" + place + ")";
}

std::string Console::atAnswersEnd(std::string_view text) const {
  if (answersFromKeyboard()) return std::string(text);
  return std::string(text) + ": end of the answer file before this question (line " +
         std::to_string(replay_->lineNumber() + 1) + " of " + fmtio::terminalSafeName(replayName_) + ")";
}

bool Console::replayEnded() {
  if (!replay_) return false;
  // Without this test a second call would read another line over the one still waiting, and an
  // answer would be lost.
  if (pending_) return false;
  std::string line;
  if (!replay_->next(line)) return true;
  pending_ = std::move(line);
  return false;
}

bool Console::readKeyboard(std::string& line) {
  if (logFile_) {
    // Publishing comes before the check, so that its failure can be told before the program waits.
    // The flag keeps the message from coming back at every question.
    publishFile(*logFile_);
    tellWriteFailure(*logFile_, logName_, logFailureTold_);
  }
  if (beforeTerminalRead) beforeTerminalRead();
  return keyboard_.next(line);
}

void Console::replayFrom(const std::string& name) {
  replay_ = std::make_unique<fmtio::FileLineSource>(name);
  replayName_ = name;
  // A failed read is no end of the answers: the run stops as for a CON file it cannot open.
  replay_->onReadFailure = [this](const std::string& reason) {
    stopMsg("Cannot open specified .CON file:" + fmtio::terminalSafeName(replayName_) + ": " + reason, 33);
  };
}

void Console::endReplay() {
  replay_.reset();
  // readAnswer looks at the waiting line before it looks at the replay, so a line left here would
  // still be handed out as an answer.
  pending_.reset();
  replayName_.clear();
}

// Held lines go to the innermost level only. The file is flushed line by line, so an answer does
// not sit in the stream's buffer.
void Console::log(std::string_view line) {
  if (!held_.empty()) {
    held_.back().emplace_back(line);
  } else if (logFile_) {
    *logFile_ << line << '\n';
    logFile_->flush();
  } else {
    // The parameter hides the member function of the same name, hence this->.
    this->line(line);
  }
}

// The level is removed before its lines are logged again; otherwise log would put them back into
// it. With two levels open they land in the outer one. Needs a matching holdLog before it.
void Console::keepLog() {
  std::vector<std::string> lines = std::move(held_.back());
  held_.pop_back();
  for (const std::string& l : lines) log(l);
}

void Console::logTo(std::unique_ptr<std::ofstream> file, const std::string& name) {
  logFile_ = std::move(file);
  logName_ = name;
  // A new file has its own failure to tell, whatever was said of the one before.
  logFailureTold_ = false;
}

void Console::logToScreen() {
  logFile_.reset();
  logName_.clear();
}

// An empty result means either that no log is being written or that closing gave no reason for
// failure. A failure told earlier is not shown twice, but its line is still returned.
std::string Console::closeLog() {
  if (!logFile_) return {};
  const std::string reason = closeFile(*logFile_);
  if (reason.empty()) return {};
  return tellUnwritten(logName_, reason, logFailureTold_);
}

}  // namespace engine

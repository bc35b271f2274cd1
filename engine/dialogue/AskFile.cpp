/*
 * Asks for a file name, opens the file and logs the answer, for a terminal, an automated replay
 * and the library alike. They part at a refused name: the terminal is asked again, an automated
 * run stops, and the library gets false, with the reason for a name in use or a failed opening
 * kept in refusedFile_ for fileFailure(). When a replayed answer file runs out at a terminal,
 * ansEof() starts a new answer log, hands the dialogue to the keyboard, and the question is put
 * again.
 */
#include <algorithm>
#include <optional>

#include "dialogue/FileAnswer.h"
#include "format/TerminalText.h"
#include "io/ConFile.h"
#include "dialogue/Dialogue.h"
#include "core/EngineStop.h"
#include "io/FileIdentity.h"
#include "io/RunFileRoles.h"

namespace engine {
namespace {

constexpr std::size_t kPromptColumns = 80;

// The answer line: a blank, the name in 255 columns, " = " and columns 15-54 of the
// question (the library build, which only echoes it, takes columns 15-80 in 255 columns).
std::string answerLine(const std::string& name, std::string_view prompt, bool library) {
  std::string field = name;
  field.resize(kMaxFileName, ' ');
  std::string comment = columns(prompt, 15, library ? 80 : 54);
  if (library) comment.resize(kMaxFileName, ' ');
  return " " + field + " = " + comment;
}

// The check of a file to be written: the print and SOL files are the run's outputs.
std::optional<OutputRequest> outputRequest(FileUse use, bool typed, const std::string& defaultFrom) {
  if (use != FileUse::Print && use != FileUse::Solution) return std::nullopt;
  return OutputRequest{use == FileUse::Print ? OutputKind::PrintFile : OutputKind::Solution, typed,
                       typed ? std::string() : defaultFrom};
}

}  // namespace

bool Dialogue::readFileAnswer(std::string& answer) {
  if (!console_.readAnswer(answer)) return false;
  answer = nameField(console_, answer);
  return true;
}

// On entry name holds the default; it is replaced only at the end, by the opened file's name or by
// an empty string when none was opened. False does not always mean that nothing was opened: when
// the library's input ends, the default is still tried, and name and opened are filled in before
// false is returned.
bool Dialogue::askFile(FileUse use, std::string& name, std::string_view prompt, OpenedFile* opened, bool required,
                       const std::string& defaultFrom) {
  const std::string fallback = name;
  refusedFile_.clear();
  bool typed = false;
  const bool writes = use == FileUse::Print || use == FileUse::Solution || use == FileUse::Output;
  bool endOfInput = false;
  std::string chosen;
  for (;;) {
    if (use == FileUse::Print || use == FileUse::Solution) console_.line("");
    console_.line(columns(prompt, 1, kPromptColumns - 1));
    if (!fallback.empty()) console_.line(" " + fmtio::terminalSafeName(fallback));

    std::string answer;
    if (!readFileAnswer(answer)) {
      if (console_.library()) {
        endOfInput = true;
        chosen = fallback;
        break;
      }
      if (console_.automated())
        console_.stopMsg(" End of the answer file before the question above: quitting", kConsoleOnlyStatus);
      // 1 means the keyboard has taken over and the question is repeated; 0 means that no new
      // source of answers was set up, so the default stands.
      if (ansEof() == 1) continue;
      chosen = fallback;
      break;
    }
    if (trimmed(answer).size() > kMaxFileName) {
      if (console_.library()) return false;
      if (console_.automated()) console_.stopMsg(" File name longer than 255 characters", kConsoleOnlyStatus);
      console_.line(" File name longer than 255 characters, please try again");
      continue;
    }
    const FileAnswer read = fileAnswerOf(answer);
    const bool keepsDefault = read.kind == FileAnswerKind::Default;
    if (keepsDefault) chosen = fallback;
    else if (read.kind == FileAnswerKind::Skip) chosen = "S";
    else chosen = read.name;
    typed = console_.answersTyped() && !keepsDefault;
    // Tested before the loop is left, so that a refused name is asked again instead of going on to
    // openForWriting().
    if (writes && refusedAsInUse(chosen)) {
      if (console_.library()) return false;
      continue;
    }
    break;
  }
  // A blank answer to a question without a default counts as a skip: "S" opens nothing.
  if (chosen.empty()) chosen = "S";

  OpenedFile file{"S", nullptr, false};
  if (chosen != "S") {
    // defaultFrom goes along only when the default is the name in use; outputRequest() drops it
    // for a typed name.
    file = writes ? openForWriting(console_, chosen, outputRequest(use, typed, chosen == fallback ? defaultFrom : ""))
                  : openForReading(console_, chosen);
    if (console_.library() && !file.opened) {
      refusedFile_ = fmtio::terminalSafeName(chosen) + (file.failure.empty() ? "" : ": " + file.failure);
      return false;
    }
  }
  // A required file that did not open leaves no line in the log; an optional one is logged as "S",
  // the word a skipped answer takes.
  if (file.opened || !required) console_.log(answerLine(file.opened ? file.name : "S", prompt, console_.library()));
  name = file.opened ? file.name : std::string();
  if (opened) *opened = std::move(file);
  return !endOfInput;
}

std::string Dialogue::fileFailure(std::string_view message) const {
  return refusedFile_.empty() ? std::string(message) : std::string(message) + ": " + refusedFile_;
}

bool Dialogue::refusedAsInUse(const std::string& name) {
  // Without a roleOfFile callback, or for a skipped file, no name is refused.
  const std::string role = name.empty() || name == "S" || !roleOfFile ? std::string() : roleOfFile(name);
  if (role.empty()) return false;
  const std::string text = " " + inUseText(fmtio::terminalSafeName(name), role);
  // The library's caller is told why the name is refused, as the terminal is.
  if (console_.library()) {
    refusedFile_ = text.substr(1);
    return true;
  }
  if (console_.automated()) console_.stopMsg(text, kConsoleOnlyStatus);
  console_.line(text + ", please give another name");
  return true;
}

// Returns 1 when the caller should ask again, 0 when it should fall back on its default.
int Dialogue::ansEof() {
  if (console_.library()) return 0;
  if (console_.answersFromKeyboard()) {
    // A keyboard that keeps failing would otherwise repeat its questions forever; the 1000th
    // failed read stops the run.
    if (++console_.failedReads >= 1000) console_.stopMsg(" Too many reading errors", kConsoleOnlyStatus);
    return 0;
  }
  const std::string replayed = console_.replayName();
  if (console_.automated()) {
    console_.endReplay();
    console_.stopMsg(" End of the answer file before the question above: quitting", kConsoleOnlyStatus);
  }
  std::string logName = console_.defaultLogName;
  const bool keepReplayed = sameFile(logName, replayed);
  if (keepReplayed) {
    // Never overwrite the file just replayed: the new answers go to a file of their own.
    int n = 1;
    while (tryOpen(replayed + "." + std::to_string(n))) ++n;
    // Takes the first number whose file does not open: if run.con.1 exists and run.con.2 does not,
    // the answers to a replayed run.con go to run.con.2.
    logName = replayed + "." + std::to_string(n);
  }
  console_.line(" End of input file ");
  console_.line(" Enter your choice now from the terminal");
  if (keepReplayed) console_.line(" The answer file " + fmtio::terminalSafeName(replayed) + " is kept unchanged");
  std::string logged;
  {
    // The log is checked against the project's folder (the replayed file's) and, being the
    // answer log, the current one as well (placementConcern in OutputPermission.cpp); any
    // other name for it is asked at the terminal.
    KeyboardAnswers atTerminal(console_, true);
    logged = startAnswerLog(logName);
  }
  console_.endReplay();
  console_.line(" Answers are written to file:  " +
                (logged.empty() ? std::string("(none)") : fmtio::terminalSafeName(logged)));
  // Failures are counted afresh for the keyboard.
  console_.failedReads = 0;
  return 1;
}

// Returns the name of the log, or an empty string when it could not be opened; the dialogue then
// goes on without starting one here.
std::string Dialogue::startAnswerLog(const std::string& name) {
  OpenedFile log = openForWriting(console_, name, OutputRequest{OutputKind::AnswerLog, false, {}});
  if (!log.opened) return {};
  console_.logTo(std::move(log.stream), log.name);
  // Logged before any answer, because isConFirstLine() tests the first line of a CON file.
  console_.log(kConLogFirstLine);
  return log.name;
}

}  // namespace engine

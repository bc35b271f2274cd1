/*
 * Keeps one log text with "\r\n" line ends and takes messages, reports and other text in through
 * one path: appendConverted marks the log changed and converts the line ends, then insertText adds
 * the text and tells the listener. On a limited platform insertLimited rebuilds the whole text
 * instead. Questions and failures reach the user through prompts_, held by reference, so its
 * object must outlive the document. A successful saveLog clears the changed flag, which canClose
 * reads to learn how the save went.
 */
#include "log/LogDocument.h"


#include "services/GradwinCannotText.h"
#include "log/LimitedLog.h"
#include "log/LineEnds.h"
#include "log/LogFiles.h"

namespace gradwin {
namespace {

constexpr int kHelpLogFile = 3145;
constexpr int kHelpCloseQuestion = 3146;
constexpr int kHelpOldTruncated = 3161;
constexpr int kHelpNewTruncated = 3162;
constexpr int kHelpCannotAppend = 3163;
constexpr int kHelpSaveFirst = 3164;

LogBox plainBox(std::string text, LogButtons buttons, LogIcon icon, int helpContext = 0) {
  return LogBox{std::move(text), buttons, icon, 0, helpContext};
}

}  // namespace

LogDocument::LogDocument(LogPrompts& prompts, LogClock clock, LogOptions options)
    : prompts_(prompts), clock_(std::move(clock)), options_(options) {}

void LogDocument::start() {
  logMessage("Log file created\n");
  changed_ = false;
}

bool LogDocument::logMessage(std::string_view text) {
  return appendConverted(logMessageText(text, clock_()), Change::MessageAppended);
}

bool LogDocument::appendEngineOutput(std::string report) {
  if (options_.deleteOldLog) replaceWhole({});
  keptEngineOutput_ = std::move(report);
  const auto startsAt = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
  reportLine_.reset();
  if (!appendText(*keptEngineOutput_)) return false;
  // A limited log may have cut the old text away: the report's line is not known then.
  if (!options_.limitedPlatform) reportLine_ = startsAt;
  return true;
}

bool LogDocument::appendText(std::string_view text) { return appendConverted(text, Change::Appended); }

bool LogDocument::appendConverted(std::string_view text, Change change) {
  if (text.empty()) return false;
  changed_ = true;
  return insertText(withCrLfByFirstLineFeed(std::string(text)), change);
}

bool LogDocument::insertText(const std::string& text, Change change) {
  if (options_.limitedPlatform) return insertLimited(text);
  text_ += text;
  // The listener gets the converted text, with "\r\n" line ends.
  if (listener_) listener_(change, text);
  return true;
}

// The old log is offered for saving while text_ still holds it in full; replaceWhole must come
// last, as it drops what was cut. The listener hears of a replacement here, not of an append,
// because the start of the text may have changed too.
bool LogDocument::insertLimited(const std::string& text) {
  LimitedAppend composed = composeLimitedLog(text_, text);
  if (!composed.placed) {
    prompts_.show({"Cannot append new text to log", LogButtons::Ok, LogIcon::Exclamation, 0x1C03, kHelpCannotAppend});
    return false;
  }
  if (composed.notice == OldCutNotice::AskSaveFirst) {
    if (prompts_.show(plainBox("The old log contents needs to be truncated:\r\nSave it first?", LogButtons::YesNo,
                               LogIcon::Question, kHelpSaveFirst)) == LogAnswer::Yes)
      saveLog();
  } else if (composed.notice == OldCutNotice::ToldTruncated) {
    prompts_.show(plainBox("The old log truncated while appending new one", LogButtons::Ok, LogIcon::Information,
                           kHelpOldTruncated));
  }
  if (composed.newCut) offerFullText(text);
  replaceWhole(std::move(composed.text));
  return true;
}

void LogDocument::offerFullText(const std::string& text) {
  if (prompts_.show(plainBox("The new log text have been truncated\r\nStore the full text in a file?",
                             LogButtons::YesNo, LogIcon::Information, kHelpNewTruncated)) != LogAnswer::Yes)
    return;
  const auto path =
      prompts_.saveFileName({"Full Analysis Log", "All Files (*.*)|*.*|", "out", "logfull.txt", refusedNames()});
  if (!path) return;
  if (const platform::Outcome written = writeFullText(*path, text); !written)
    prompts_.show(plainBox(cannotText("save", *path, written), LogButtons::Ok, LogIcon::Exclamation));
}

void LogDocument::replaceWhole(std::string text) {
  text_ = std::move(text);
  // A line number counted in the old text means nothing in the new one.
  reportLine_.reset();
  if (listener_) listener_(Change::Replaced, {});
}

void LogDocument::clearLog() {
  replaceWhole({});
  keptEngineOutput_.reset();
  // Logged after the emptying, so the message becomes the first line of the cleared log, which
  // then counts as changed.
  logMessage("Log file cleared\n");
}

void LogDocument::projectCommitted(const std::string& path) {
  // logMessage sets the flag; putting the old value back keeps a project save from raising the
  // close question by itself.
  const bool wasChanged = changed_;
  logMessage("CON file [" + path + "] saved\n");
  changed_ = wasChanged;
}

// The listener is not called, since the edit comes from the view, which already shows it.
void LogDocument::replaceEditedText(std::string_view text) { text_ = withCrLf(text); }

std::function<bool(const std::string&)> LogDocument::refusedNames() {
  // True means refused, and the box has then been shown. The function holds this document's
  // address, so it must not be called after the document is gone.
  return [this](const std::string& path) {
    const std::string refusal = saveRefusalOf(path);
    if (!refusal.empty()) prompts_.show(plainBox(refusal, LogButtons::Ok, LogIcon::Exclamation, kHelpLogFile));
    return !refusal.empty();
  };
}

void LogDocument::saveLog() {
  // A project's file is refused before the dialog asks to replace it, and the dialog comes back
  // for another name.
  const auto path = prompts_.saveFileName({"Gradix Analysis Log", "Log Files (*.log)|*.log|All Files (*.*)|*.*|", "log",
                                           proposedLogPath(projectPath_), refusedNames()});
  if (!path) {
    prompts_.show(plainBox("Save cancelled", LogButtons::Ok, LogIcon::Exclamation));
    return;
  }
  if (const platform::Outcome written = writeLogLines(*path, text_); !written) {
    prompts_.show({cannotText("save", *path, written), LogButtons::Ok, LogIcon::Exclamation, 0x1C01, kHelpLogFile});
    return;
  }
  changed_ = false;
}

bool LogDocument::canClose() {
  if (!changed_) return true;
  const std::string name = projectPath_.empty() ? "New file" : projectPath_;
  const auto answer = prompts_.show(plainBox("\"" + name + "\":\r\nLog changed since last save\r\nSave the log file?",
                                             LogButtons::YesNoCancel, LogIcon::Question, kHelpCloseQuestion));
  if (answer == LogAnswer::Cancel) return false;
  if (answer == LogAnswer::Yes) {
    saveLog();
    // saveLog returns nothing, so a flag still set means the save was cancelled or failed, and the
    // log stays open.
    if (changed_) return false;
  }
  // After a No the flag is cleared too, so asking again without a new change closes at once.
  changed_ = false;
  return true;
}

}  // namespace gradwin

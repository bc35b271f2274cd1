/*
 * Reads the tips file into memory and walks through it line by line, carrying the place and the
 * start-up choice in a TipState. openTipBook joins the file's text, its modification time and the
 * stored state; the constructor checks the stored offset and moves to the first tip at once. The
 * state therefore already points past the tip on show, and storing it makes the next start
 * continue with the following one.
 */
#include "app/TipBook.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <sys/stat.h>

#include "files/FailureText.h"
#include "format/InputFile.h"
#include "settings/LeadingInteger.h"

namespace gradplot {
namespace {

// A tips file larger than this is no tips file.
constexpr std::size_t kLargestTipsFile = 4 * 1024 * 1024;

constexpr const char* kNoFile = "Tips file does not exist in the prescribed directory";
constexpr const char* kNoTips = "The tips file holds no tips";

bool skipped(char first) { return first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == ';'; }

}  // namespace

TipState readTipState(const platform::SettingsStore& store) {
  TipState state;
  if (!store.available()) return state;
  // The stored value is inverted: 0 means show. A missing key leaves the default in place.
  if (const auto text = store.value("StartUp")) state.showAtStartup = platform::leadingInteger(*text) == 0;
  if (const auto text = store.value("FilePos")) state.filePos = platform::leadingInteger(*text);
  if (const auto text = store.value("TimeStamp")) state.timeStamp = *text;
  return state;
}

void writeTipState(const TipState& state, platform::SettingsStore& store) {
  // Over a file that could not be read only the user's own choice is written, as the start said:
  // where the tips stopped is no setting of theirs.
  if (!store.available()) {
    if (!state.showAtStartup) store.setValue("StartUp", "1");
    return;
  }
  store.setValue("StartUp", state.showAtStartup ? "0" : "1");
  store.setValue("FilePos", std::to_string(state.filePos));
  store.setValue("TimeStamp", state.timeStamp);
}

std::string fileTimeStamp(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  char text[64] = {};
  if (!ctime_r(&status.st_mtime, text)) return {};
  std::string stamp(text);
  while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r')) stamp.pop_back();
  return stamp;
}

TipBook::TipBook(std::optional<std::string> content, const std::string& fileTime, TipState state, std::string unread)
    : content_(std::move(content)), state_(std::move(state)) {
  if (!content_) {
    tip_ = unread.empty() ? kNoFile : std::move(unread);
    return;
  }
  // An offset belongs to one version of the file, so another time stamp discards it before the
  // range check below.
  if (fileTime != state_.timeStamp) {
    state_.filePos = 0;
    state_.timeStamp = fileTime;
  }
  // The negative test must come first, as the cast would turn it into a huge number. An offset
  // equal to the size is allowed, because next() wraps it to 0.
  if (state_.filePos < 0 || static_cast<std::size_t>(state_.filePos) > content_->size()) state_.filePos = 0;
  next();
}

void TipBook::next() {
  if (!content_) return;
  const std::string& text = *content_;
  std::size_t at = static_cast<std::size_t>(state_.filePos);
  // One whole pass without a tip ends the search.
  std::size_t read = 0;
  // With "a\n;b\nc\n" and offset 2, the 3 bytes of ";b\n" are skipped, "c\n" becomes the tip and
  // the offset becomes 7. The next call wraps to 0 and gives "a\n".
  while (read < text.size()) {
    if (at >= text.size()) at = 0;
    const std::size_t end = text.find('\n', at);
    std::size_t length = (end == std::string::npos ? text.size() : end + 1) - at;
    // The rest of a longer line is read as a line of its own: 1500 bytes are taken as 999 and then
    // 501.
    if (length > kLongestLine) length = kLongestLine;
    const std::string line = text.substr(at, length);
    at += length;
    read += length;
    if (!skipped(line.front())) {
      tip_ = line;
      state_.filePos = static_cast<long>(at);
      return;
    }
  }
  tip_ = kNoTips;
  state_.filePos = 0;
}

TipBook openTipBook(const std::string& path, const platform::SettingsStore& store) {
  std::string error;
  std::optional<std::string> content;
  std::string unread;
  if (const auto bytes = fmtio::readInputFile(path, error, kLargestTipsFile))
    content.emplace(bytes->begin(), bytes->end());
  else if (std::filesystem::exists(std::filesystem::symlink_status(path)))
    unread = platform::cannotText("read the tips file", path, error);
  return TipBook(std::move(content), fileTimeStamp(path), readTipState(store), std::move(unread));
}

}  // namespace gradplot

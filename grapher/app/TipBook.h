#pragma once
// The tip of the day: one tip a line of the tips file, read from the offset where the last
// showing stopped. Lines that begin with a blank, a tab, a line end or ";" are skipped; the
// end of the file wraps round to its start. A new file (another modification time) starts
// again at its beginning.
#include <optional>
#include <string>

#include "settings/SettingsStore.h"

namespace gradplot {

// The "Tip" section.
struct TipState {
  bool showAtStartup = true;  // "StartUp" 0
  long filePos = 0;           // "FilePos"
  std::string timeStamp;      // "TimeStamp": the tips file's modification time, as ctime writes it
};

TipState readTipState(const platform::SettingsStore& store);
// Over a store whose file could not be read, only a start-up choice the user cleared.
void writeTipState(const TipState& state, platform::SettingsStore& store);

// The modification time of a file in ctime's form without its line end; empty when unknown.
std::string fileTimeStamp(const std::string& path);

class TipBook {
 public:
  static constexpr std::size_t kLongestLine = 999;

  // `content` is the tips file's text, nothing when it cannot be read; `unread` then says why,
  // empty when the file is not there.
  TipBook(std::optional<std::string> content, const std::string& fileTime, TipState state, std::string unread = {});

  bool hasFile() const { return content_.has_value(); }
  // The current tip, with its line end.
  const std::string& tip() const { return tip_; }
  void next();
  // The state to store: the file position always, the start-up choice only after OK.
  TipState state() const { return state_; }
  void acceptShowAtStartup(bool show) { state_.showAtStartup = show; }

 private:
  std::optional<std::string> content_;
  TipState state_;
  std::string tip_;
};

// The book of the tips file `path` with the stored state of `store` ("Tip" section); the
// caller stores the book's state when the dialog has closed.
TipBook openTipBook(const std::string& path, const platform::SettingsStore& store);

}  // namespace gradplot

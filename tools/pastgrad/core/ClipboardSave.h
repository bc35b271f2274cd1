#pragma once
// The Save command: the clipboard's text becomes a data file through the conversion library.
// The user chooses the target (never the initialization file) and the title line; every
// failure is one message, and a
// failed conversion leaves neither the target nor the temporary copy of the text, nor does a
// conversion cancelled through its progress (which says nothing).
#include <optional>
#include <string>

#include "pastgrad/core/PastgradOptions.h"
#include "dialogs/UserPrompt.h"
#include "dialogs/WorkProgress.h"
#include "pastconv_api.h"

namespace pastgrad {

inline constexpr std::size_t kMaxTitleLength = 80;
inline constexpr const char* kDefaultTitle = "Pastgrad produced data file";

struct ClipboardContent {
  bool hasText = false;              // a text format is on the clipboard
  std::optional<std::string> text;   // its bytes; nothing when they could not be taken
  std::string unread = {};           // then why not
};

// The dialogs of the command; each returns nothing on Cancel.
class SaveDialogs {
 public:
  virtual ~SaveDialogs() = default;
  virtual std::optional<std::string> askTargetPath() = 0;
  virtual std::optional<std::string> askTitle(const std::string& initial) = 0;
};

struct Conversion {
  PastgrdConvertWatchedEntry convert = nullptr;  // _pastgrd, saying why it failed, watched as it goes
};

// True when the data file was created. The progress is told as the copied table is read and as
// the data file is written, from the thread the command runs on.
bool saveClipboardTable(const ClipboardContent& clipboard, const PastgradOptions& options, SaveDialogs& dialogs,
                        platform::UserPrompt& prompt, const Conversion& conversion, platform::WorkProgress& progress);

inline bool saveClipboardTable(const ClipboardContent& clipboard, const PastgradOptions& options, SaveDialogs& dialogs,
                               platform::UserPrompt& prompt, const Conversion& conversion) {
  platform::WorkProgress none;
  return saveClipboardTable(clipboard, options, dialogs, prompt, conversion, none);
}

}  // namespace pastgrad

#pragma once
// The Save command: the clipboard's text becomes a data file through the conversion library.
// The user chooses the target and the title line; every failure is one message, and a
// failed conversion leaves neither the target nor the temporary copy of the text.
#include <optional>
#include <string>

#include "pastgrad/core/PastgradOptions.h"
#include "dialogs/UserPrompt.h"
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
  PastgrdConvertEntry convert = nullptr;  // _pastgrd, saying why it failed
};

// True when the data file was created.
bool saveClipboardTable(const ClipboardContent& clipboard, const PastgradOptions& options, SaveDialogs& dialogs,
                        platform::UserPrompt& prompt, const Conversion& conversion);

}  // namespace pastgrad

#include "pastgrad/core/ClipboardSave.h"

#include <array>
#include <filesystem>
#include <string>

#include "files/FailureText.h"
#include "files/Outcome.h"
#include "files/SafeFileWriter.h"
#include "files/TemporaryFile.h"
#include "io/KnownFiles.h"
#include "locale/NumberMarks.h"

namespace pastgrad {
namespace {

using platform::MessageIcon;

const char* const kCaption = "Pastgrad";
const char* const kErrorCaption = "Pastgrad Error";
constexpr int kStopped = 10;  // the conversion's result once its watch stopped it

// Why no file can be created at the target, found without leaving one there (a device, a FIFO
// or a read-only file is refused by the writer, never opened); empty when one can.
std::string whyNotCreatable(const std::string& path) {
  const platform::SafeFileWriter probe(path);
  return probe.isOpen() ? std::string() : probe.error();
}

// The options as the conversion library's int flags. No lines are skipped and empty cells are
// zeros.
struct LayoutFlags {
  int skipLines = 0;
  int generateVariableLabels = 0;
  int generateSampleLabels = 0;
  int emptyCellsAreZero = 1;
  int samplesInColumns = 0;
};

LayoutFlags layoutFlags(const PastgradOptions& options) {
  return {0, options.noVarNames ? 1 : 0, options.noSamNames ? 1 : 0, 1, options.swap ? 1 : 0};
}

// The conversion's progress as the library tells it; a cancelled progress stops the library.
struct WatchedConversion {
  platform::WorkProgress& progress;
  std::string writing;  // "Writing NAME"

  static int watch(void* context, int stage, int permille) {
    auto& self = *static_cast<WatchedConversion*>(context);
    try {
      self.progress.report(stage == 1 ? "Reading the copied table" : self.writing, permille / 1000.0);
    } catch (const platform::WorkCancelled&) {
      return 1;
    }
    return 0;
  }
};

}  // namespace

bool saveClipboardTable(const ClipboardContent& clipboard, const PastgradOptions& options, SaveDialogs& dialogs,
                        platform::UserPrompt& prompt, const Conversion& conversion, platform::WorkProgress& progress) {
  if (!clipboard.hasText) {
    prompt.tellAs(kCaption, "Text format is not on the clipboard", MessageIcon::None);
    return false;
  }
  if (!clipboard.text) {
    prompt.tellAs(kCaption, "Cannot retrieve data from the clipboard:\r\n" + clipboard.unread, MessageIcon::None);
    return false;
  }
  const std::optional<std::string> target = dialogs.askTargetPath();
  if (!target) return false;
  if (const std::string refusal = engine::initializationFileRefusal(*target); !refusal.empty()) {
    prompt.tellAs(kErrorCaption, refusal, MessageIcon::Warning);
    return false;
  }
  if (const std::string why = whyNotCreatable(*target); !why.empty()) {
    prompt.tellAs(kErrorCaption, "Cannot create specified file\r\n" + platform::cannotText("save", *target, why),
                  MessageIcon::Warning);
    return false;
  }
  std::optional<platform::TemporaryFile> copy;
  if (const platform::Outcome made = platform::TemporaryFile::create("pgtmp", copy); !made) {
    prompt.tellAs(kErrorCaption,
                  "Cannot create temporary file\r\n" +
                      platform::cannotText("create a file in", platform::TemporaryFile::folder(), made.reason()),
                  MessageIcon::Warning);
    return false;
  }
  if (const platform::Outcome written = copy->writeAndClose(*clipboard.text); !written) {
    prompt.tellAs(kErrorCaption,
                  "Cannot create temporary file\r\n" + platform::cannotText("write", copy->path(), written.reason()),
                  MessageIcon::Warning);
    return false;
  }
  std::optional<std::string> title = dialogs.askTitle(kDefaultTitle);
  if (title && title->size() > kMaxTitleLength) {
    prompt.tellAs(kErrorCaption, "The title line holds at most 80 characters", MessageIcon::Warning);
    return false;
  }
  const LayoutFlags flags = layoutFlags(options);
  // The copied numbers are written the desktop's way.
  const platform::NumberMarks& desktop = platform::desktopNumberMarks();
  // Room for a long path with the reason.
  std::array<char, 8192> reason{};
  WatchedConversion watched{progress, "Writing " + std::filesystem::path(*target).filename().string()};
  const int result = conversion.convert(copy->path().c_str(), target->c_str(), flags.skipLines,
                                        flags.generateVariableLabels, flags.generateSampleLabels,
                                        flags.emptyCellsAreZero, options.useCondensed ? 1 : 0, flags.samplesInColumns,
                                        title ? title->c_str() : nullptr, reason.data(), static_cast<int>(reason.size()),
                                        &WatchedConversion::watch, &watched, desktop.decimal.c_str(),
                                        desktop.group.c_str());
  if (result == kStopped) return false;  // cancelled: the user knows
  if (result != 0) {
    prompt.tellAs(kErrorCaption, std::string("The data file was not created:\r\n") + reason.data(), MessageIcon::Warning);
    return false;
  }
  // On success the reason holds what the conversion changed in the table as copied.
  const std::string changes = reason.data();
  prompt.tellAs(kCaption, "Created requested data file\r\n" + *target + (changes.empty() ? "" : "\r\n" + changes),
                MessageIcon::Information);
  return true;
}

}  // namespace pastgrad

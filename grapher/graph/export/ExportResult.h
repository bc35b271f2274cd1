#pragma once
// What an export has to tell the user, handed back to the command that runs it: the writers
// show nothing themselves, so they stay free of any window and their failures can be checked.

#include <string>
#include <utility>
#include <vector>

namespace graph {

struct [[nodiscard]] ExportResult {
  // Texts shown whether or not the file was written (libpng's warnings), before the failure.
  std::vector<std::string> warnings;
  // The message box text of the failure; empty when the file was written and logged.
  std::string failure;
  // The user stopped the export: nothing was written, and there is nothing more to say.
  bool cancelled = false;

  bool Written() const { return failure.empty() && !cancelled; }
  // Every text in the order the user sees it.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages = warnings;
    if (!failure.empty()) messages.push_back(failure);
    return messages;
  }
};

inline ExportResult ExportFailure(std::string text) { return {{}, std::move(text)}; }

// A file the export could not save: its message, then on a line of their own the file and the
// system's reason ("Cannot create the file!\r\nCannot save /data/g.ai: write error: No space
// left on device").
ExportResult SaveFailure(const std::string& message, const std::string& path, const std::string& reason);

}  // namespace graph

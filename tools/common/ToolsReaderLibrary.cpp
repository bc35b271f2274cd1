/*
 * Loads the data tools' reader, hands over library and entry as one value, and reports a failure.
 */
#include "common/ToolsReaderLibrary.h"

namespace tools {

std::optional<ReaderLibrary> loadReaderLibrary(platform::UserPrompt& prompt) {
  const char* const kReader = "libgraddatc.so";
  platform::LibraryEntries library(kReader);
  const auto entry = library.take<GradDatDEntry>("_GRADDATD");
  // The entry is taken before the move empties the local library.
  if (entry) return ReaderLibrary{std::move(library), entry};
  prompt.tell(std::string("Cannot load the data-file reader ") + kReader + ":\r\n" + library.whyMissing(),
              platform::MessageIcon::Error);
  return std::nullopt;
}

}  // namespace tools

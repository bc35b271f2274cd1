/*
 * Loads the C reader from beside the program and hands it back with its entry looked up, or tells
 * the user why not.
 */
#include "ReaderLibrary.h"

namespace tools {

std::optional<ReaderLibrary> loadReaderLibrary(platform::UserPrompt& prompt) {
  const char* const kReader = "libgraddatc.so";
  const char* const kEntry = "_GRADDAT";
  ReaderLibrary reader{platform::SharedLibrary::besideProgram(kReader), nullptr};
  reader.entry = reader.library.entry<GradDatCEntry>(kEntry);
  // Library and entry leave together, since the entry points into the library.
  if (reader.entry) return reader;
  prompt.tell(std::string("Cannot load the data-file reader ") + kReader + ":\r\n" + reader.library.whyNoEntry(kEntry),
              platform::MessageIcon::Error);
  return std::nullopt;
}

}  // namespace tools

#include "ReaderLibrary.h"

#include "ProgramFolder.h"

namespace tools {

std::optional<ReaderLibrary> loadReaderLibrary(platform::UserPrompt& prompt) {
  const char* const kReader = "libgraddatc.so";
  ReaderLibrary reader{platform::SharedLibrary::load(kReader, platform::programFolder()), nullptr};
  reader.entry = reader.library.entry<GradDatCEntry>("_GRADDAT");
  if (reader.entry) return reader;
  prompt.tell(std::string("Cannot load the data-file reader ") + kReader + ":\r\n" +
                  (reader.library.isLoaded() ? "it has no entry _GRADDAT" : reader.library.error()),
              platform::MessageIcon::Error);
  return std::nullopt;
}

}  // namespace tools

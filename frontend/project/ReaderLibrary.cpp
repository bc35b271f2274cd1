#include "ReaderLibrary.h"

namespace gradwin {

std::unique_ptr<ReaderLibrary> ReaderLibrary::load(std::string& error) {
  const char* const kEntry = "graddat";
  platform::SharedLibrary library = platform::SharedLibrary::besideProgram(kReaderLibraryName);
  const auto entry = library.entry<GradDatEntry>(kEntry);
  if (!entry) {
    error = std::string(kReaderLibraryName) + ": " + library.whyNoEntry(kEntry);
    return nullptr;
  }
  return std::unique_ptr<ReaderLibrary>(new ReaderLibrary(std::move(library), entry));
}

}  // namespace gradwin

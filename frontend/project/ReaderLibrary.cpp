/*
 * Loads the reader library and takes its entry, or puts the library's name and the reason in
 * error.
 */
#include "ReaderLibrary.h"

namespace gradwin {

std::unique_ptr<ReaderLibrary> ReaderLibrary::load(std::string& error) {
  platform::LibraryEntries library(kReaderLibraryName);
  const auto entry = library.take<GradDatEntry>("graddat");
  if (!entry) {
    error = std::string(kReaderLibraryName) + ": " + library.whyMissing();
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<ReaderLibrary>(new ReaderLibrary(std::move(library), entry));
}

}  // namespace gradwin

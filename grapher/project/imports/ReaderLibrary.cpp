#include "project/imports/ReaderLibrary.h"

#include "library/LibraryEntries.h"

namespace grapher {
namespace {

constexpr const char* kLibraryName = "libgraddatc.so";
constexpr const char* kEntryName = "_GRADDAT";

// Loaded once and kept for the program's life: the entry is called on every import.
struct LoadedReader {
  platform::LibraryEntries library{kLibraryName};
  GradDatCEntry entry = library.take<GradDatCEntry>(kEntryName);
  std::string error = entry ? std::string()
                      : library.isLoaded()
                          ? std::string("The entry ") + kEntryName + " is missing from " + kLibraryName
                          : std::string("Cannot load ") + kLibraryName + ": " + library.loadError();
};

}  // namespace

GradDatCEntry ReaderLibrary::Entry(std::string& error) {
  static const LoadedReader loaded;
  error = loaded.error;
  return loaded.entry;
}

}  // namespace grapher

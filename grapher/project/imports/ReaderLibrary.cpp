#include "project/imports/ReaderLibrary.h"

#include "SharedLibrary.h"

namespace grapher {
namespace {

constexpr const char* kLibraryName = "libgraddatc.so";
constexpr const char* kEntryName = "_GRADDAT";

// Loaded once and kept for the program's life: the entry is called on every import.
struct LoadedReader {
  platform::SharedLibrary library = platform::SharedLibrary::besideProgram(kLibraryName);
  GradDatCEntry entry = library.entry<GradDatCEntry>(kEntryName);
  std::string error = entry ? std::string()
                      : library.isLoaded()
                          ? std::string("The entry ") + kEntryName + " is missing from " + kLibraryName
                          : std::string("Cannot load ") + kLibraryName + ": " + library.error();
};

}  // namespace

GradDatCEntry ReaderLibrary::Entry(std::string& error) {
  static const LoadedReader loaded;
  error = loaded.error;
  return loaded.entry;
}

}  // namespace grapher

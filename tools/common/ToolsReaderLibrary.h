#pragma once
// The reader library of the data tools, loaded from the program's own folder first.
#include <optional>

#include "library/LibraryEntries.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

namespace tools {

struct ReaderLibrary {
  platform::LibraryEntries library;
  GradDatDEntry entry = nullptr;
};

// Tells the user why when the library or its entry cannot be found.
std::optional<ReaderLibrary> loadReaderLibrary(platform::UserPrompt& prompt);

}  // namespace tools

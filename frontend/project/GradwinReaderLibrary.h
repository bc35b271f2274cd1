#pragma once
// The data-file reader library, libgraddat.so, with its entry graddat: loaded as the suite
// loads its libraries, from the program's own folder first, never from the current folder.
#include <string>

#include "library/LibraryEntries.h"
#include "files/Outcome.h"
#include "entries/graddat_api.h"

namespace gradwin {

inline constexpr const char* kReaderLibraryName = "libgraddat.so";

class ReaderLibrary {
 public:
  // When the library or its entry cannot be had, entry() is null and loaded() says why.
  explicit ReaderLibrary(const std::string& fileName = kReaderLibraryName);

  GradDatEntry entry() const { return entry_; }
  // Whether the entry was had; the loader's reason when not.
  platform::Outcome loaded() const;

 private:
  platform::LibraryEntries library_;
  GradDatEntry entry_;
};

}  // namespace gradwin

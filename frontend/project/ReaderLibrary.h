#pragma once
// The data-file reader library, libgraddat.so, with its entry graddat: loaded as the suite
// loads its libraries, from the program's own folder first, never from the current folder.
#include <memory>
#include <string>

#include "LibraryEntries.h"
#include "graddat_api.h"

namespace gradwin {

inline constexpr const char* kReaderLibraryName = "libgraddat.so";

class ReaderLibrary {
 public:
  // Null when the library or its entry is not found; error then says why.
  static std::unique_ptr<ReaderLibrary> load(std::string& error);

  GradDatEntry entry() const { return entry_; }

 private:
  ReaderLibrary(platform::LibraryEntries library, GradDatEntry entry) : library_(std::move(library)), entry_(entry) {}

  platform::LibraryEntries library_;
  GradDatEntry entry_;
};

}  // namespace gradwin

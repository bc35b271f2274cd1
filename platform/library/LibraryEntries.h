#pragma once
// A library loaded beside the program, as SharedLibrary::besideProgram loads it, and the entries
// taken from it. The first entry that cannot be had is remembered, with why, for the message
// that names the library.
#include <string>

#include "library/SharedLibrary.h"

namespace platform {

class LibraryEntries {
 public:
  explicit LibraryEntries(const std::string& fileName) : library_(SharedLibrary::besideProgram(fileName)) {}

  // The entry `name`; null when the library did not load or lacks it.
  template <class Pointer>
  Pointer take(const char* name) {
    const auto entry = library_.entry<Pointer>(name);
    if (!entry && missingEntry_.empty()) missingEntry_ = name;
    return entry;
  }

  // Every entry taken so far was had.
  bool complete() const { return missingEntry_.empty(); }
  // The first entry that could not be had.
  const std::string& missingEntry() const { return missingEntry_; }
  bool isLoaded() const { return library_.isLoaded(); }
  const std::string& loadError() const { return library_.error(); }
  // Why the first missing entry cannot be had: the load error, or that the library lacks it.
  std::string whyMissing() const { return library_.whyNoEntry(missingEntry_.c_str()); }

 private:
  SharedLibrary library_;
  std::string missingEntry_;
};

}  // namespace platform

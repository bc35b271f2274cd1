#pragma once
// The build's data-file reader library for the tools' tests, loaded once per test program.
#include "library/SharedLibrary.h"
#include "entries/graddat_api.h"

namespace toolstest {

inline const platform::SharedLibrary& readerLibrary() {
  static const platform::SharedLibrary library = platform::SharedLibrary::loadFile(GRADDATC_LIBRARY);
  return library;
}

// Null when the library or its entry is missing.
inline GradDatDEntry reader() { return readerLibrary().entry<GradDatDEntry>("_GRADDATD"); }

}  // namespace toolstest

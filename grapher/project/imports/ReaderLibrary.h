#pragma once
// The data-file reader library (libgraddatc.so), loaded once from the program's own folder
// first and then from the system's default places, never from the current folder.
#include <string>

#include "entries/graddat_api.h"

namespace grapher {

class ReaderLibrary {
 public:
  // The reader's entry, or null with the reason in error.
  static GradDatCEntry Entry(std::string& error);
};

}  // namespace grapher

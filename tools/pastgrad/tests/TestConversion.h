#pragma once
// The conversion library as the program loads it, built beside the tests.
#include "library/SharedLibrary.h"
#include "pastgrad/core/ClipboardSave.h"

namespace pastgradtest {

inline const pastgrad::Conversion& conversion() {
  static const platform::SharedLibrary library = platform::SharedLibrary::loadFile(PASTCONV_LIBRARY);
  static const pastgrad::Conversion entries{library.entry<PastgrdConvertWatchedEntry>("pastgrd_convert_watched")};
  return entries;
}

}  // namespace pastgradtest

/*
 * Loads the reader library when constructed and keeps either its entry or the loader's reason for
 * lacking one.
 */
#include "project/GradwinReaderLibrary.h"

namespace gradwin {

ReaderLibrary::ReaderLibrary(const std::string& fileName)
    : library_(fileName), entry_(library_.take<GradDatEntry>("graddat")) {}

platform::Outcome ReaderLibrary::loaded() const {
  if (entry_) return platform::Outcome::success();
  return platform::Outcome::failure(library_.whyMissing());
}

}  // namespace gradwin

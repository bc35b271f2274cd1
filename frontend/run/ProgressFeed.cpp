#include "run/ProgressFeed.h"

#include "format/CharacterBoundary.h"

namespace gradwin::run {

ProgressUpdate ProgressFeed::next(const std::string& text) {
  ProgressUpdate update{text.substr(0, fmtio::wholeCharacters(text, kProgressTextLength)), false};
  if (++count_ == 10) {
    update.toFront = true;
    count_ = 0;
  }
  return update;
}

}  // namespace gradwin::run

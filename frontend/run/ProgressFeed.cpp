/*
 * Trims progress texts and counts them across calls.
 */
#include "run/ProgressFeed.h"

#include "text/TextCuts.h"

namespace gradwin::run {

ProgressUpdate ProgressFeed::next(const std::string& text) {
  ProgressUpdate update{text.substr(0, platform::wholeLettersWithin(text, kProgressTextLength)), false};
  // Calls 10, 20 and 30 set the flag, as the count restarts.
  if (++count_ == 10) {
    update.toFront = true;
    count_ = 0;
  }
  return update;
}

}  // namespace gradwin::run

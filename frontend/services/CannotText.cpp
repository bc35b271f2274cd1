/*
 * Builds the message for a failed file operation, putting "unknown reason" where the outcome gives
 * an empty reason.
 */
#include "CannotText.h"

namespace gradwin {

std::string cannotText(std::string_view action, std::string_view file, const platform::Outcome& failed) {
  std::string text = "Cannot ";
  text += action;
  text += ' ';
  text += file;
  text += ": ";
  text += failed.reason().empty() ? std::string("unknown reason") : failed.reason();
  return text;
}

}  // namespace gradwin

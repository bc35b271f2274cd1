#include "run/EngineFailureText.h"

#include "run/EngineCall.h"

namespace gradwin::run {

std::string engineFailureText(int status, const std::string& message) {
  if (status == kExceptionStatus) return "Exception in GRADIX:\r\n" + message;
  std::string trimmed = message;
  // A freshly loaded library leaves zero bytes where it wrote no message.
  trimmed.erase(trimmed.find_last_not_of(std::string(" \0", 2)) + 1);
  if (trimmed.size() < 2) trimmed = "INFO MISSING";
  return "Error [GRX" + std::to_string(status) + "]:\r\n" + trimmed;
}

}  // namespace gradwin::run

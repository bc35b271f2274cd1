#pragma once
// The text of the box that reports a failed engine call.
#include <string>

namespace gradwin::run {

// "Exception in GRADIX:\r\n" and the exception's text for the exception status; otherwise
// "Error [GRX<status>]:\r\n" and the engine's message without its padding, or "INFO MISSING"
// when less than two characters of it remain.
std::string engineFailureText(int status, const std::string& message);

}  // namespace gradwin::run

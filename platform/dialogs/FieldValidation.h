#pragma once
// The checks a dialog makes when it takes its fields' values, with the messages the user sees.
#include <optional>
#include <string>

namespace platform {

// An integer field within low..high; blanks around the number are allowed.
std::optional<std::string> integerField(const std::string& text, int low, int high, int& value);

// A real-number field within low..high; the limits appear in the message as given.
std::optional<std::string> realField(const std::string& text, double low, double high, const std::string& lowText,
                                     const std::string& highText, double& value);

// A text field of at most maxLength characters.
std::optional<std::string> textField(const std::string& text, int maxLength);

}  // namespace platform

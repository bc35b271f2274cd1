/*
 * Joins program, user id and display into one name, with Wayland's display preferred when both are
 * set: "gradwin", 1000 and ":0.1" give "gradwin-1000-_0".
 */
#include "instance/InstanceName.h"

#include <cctype>

namespace platform {
namespace {

// ":0.1" and ":0" are one display.
std::string withoutScreen(std::string display) {
  const auto colon = display.rfind(':');
  if (colon == std::string::npos) return display;
  // Searched from the colon on, so dots in a host name stay: "a.b:0.1" becomes "a.b:0".
  const auto dot = display.find('.', colon);
  if (dot != std::string::npos) display.erase(dot);
  return display;
}

}  // namespace

std::string instanceName(const std::string& program, unsigned userId, const std::string& waylandDisplay,
                         const std::string& x11Display) {
  std::string name = program + "-" + std::to_string(userId);
  const std::string display = !waylandDisplay.empty() ? waylandDisplay : withoutScreen(x11Display);
  if (display.empty()) return name;
  name += '-';
  for (const char c : display) {
    // isalnum is undefined for negative values, hence the cast.
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    name += plain ? c : '_';
  }
  return name;
}

}  // namespace platform

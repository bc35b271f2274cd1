/*
 * Heads a box's text with its number in hexadecimal, 5202 giving [1452], and shows it through the
 * virtual show, so overrides apply.
 */
#include "services/MessageBoxes.h"

#include <cstdio>

namespace gradwin {

std::string numberedText(std::string_view text, long number) {
  char head[32];
  std::snprintf(head, sizeof head, "[%lx]\r\n", static_cast<unsigned long>(number));
  return std::string(head) + std::string(text);
}

int MessageBoxes::showNumbered(std::string_view text, unsigned style, long number, int helpContext) {
  return show(numberedText(text, number), style, helpContext);
}

}  // namespace gradwin

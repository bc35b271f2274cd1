#include "LogPrompts.h"

#include <cstdio>

namespace gradwin {

std::string boxText(const LogBox& box) {
  if (box.number == 0) return box.text;
  char head[32];
  std::snprintf(head, sizeof head, "[%lx]\r\n", static_cast<unsigned long>(box.number));
  return head + box.text;
}

}  // namespace gradwin

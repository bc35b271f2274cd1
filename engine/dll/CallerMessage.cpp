#include "dll/CallerMessage.h"

#include <algorithm>
#include <string>

#include "entries/CallerText.h"

namespace engine {

void putCallerMessage(char* area, int length, std::string_view message) {
  if (area == nullptr) return;
  const auto size = static_cast<std::size_t>(std::clamp(length, 0, readerentry::kTextArea));
  std::string padded(message.substr(0, size));
  padded.resize(size, ' ');
  std::copy(padded.begin(), padded.end(), area);
}

}  // namespace engine

/*
 * Orders the edges of rectangles and moves font names in and out of the fixed 32-byte face field.
 */
#include "draw/DrawTypes.h"

#include <algorithm>
#include <cstring>

#include "text/TextCuts.h"

namespace draw {

Rect Rect::Normalized() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

std::string LogFont::Face() const {
  // The bounded length keeps the read inside the field even if no NUL ends it.
  return std::string(faceName.data(), strnlen(faceName.data(), faceName.size()));
}

void LogFont::SetFace(const std::string& face) {
  faceName.fill('\0');
  std::memcpy(faceName.data(), face.data(), platform::wholeLettersWithin(face, faceName.size() - 1));
}

}  // namespace draw

#include "draw/RecordingContext.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace draw {

void RecordingContext::Output(const DrawCommand& command) {
  commands_.push_back(command);
  if (command.kind == DrawCommand::Kind::kText) {
    if (!command.points.empty()) Extend(TextBox(command));
    return;
  }
  for (const Point& p : command.points) Extend({p.x, p.y, p.x, p.y});
}

void RecordingContext::Extend(const Rect& r) {
  if (!extent_) {
    extent_ = r;
    return;
  }
  extent_->left = std::min(extent_->left, r.left);
  extent_->top = std::min(extent_->top, r.top);
  extent_->right = std::max(extent_->right, r.right);
  extent_->bottom = std::max(extent_->bottom, r.bottom);
}

namespace {

// A coordinate of a text box, which a far anchor or a huge font may take past what an int holds.
int ClampedCoordinate(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The text's font is the one selected when it was drawn.
Rect RecordingContext::TextBox(const DrawCommand& text) const {
  const Size e = GetTextExtent(text.text);
  TextMetrics m;
  GetTextMetrics(m);
  const long long cx = e.cx, cy = e.cy;
  const long long ascent = m.ascent + m.descent > 0 ? cy * m.ascent / (m.ascent + m.descent) : cy / 2;
  const Point a = text.points.front();
  const unsigned horizontal = text.textAlign & kAlignHorizontalMask;
  const unsigned vertical = text.textAlign & kAlignVerticalMask;
  // Along the text from the anchor, and across it from the anchor towards the text's foot.
  const std::pair<long long, long long> along = horizontal == kAlignCenter  ? std::pair{-cx / 2, cx - cx / 2}
                                                : horizontal == kAlignRight ? std::pair{-cx, 0LL}
                                                                            : std::pair{0LL, cx};
  const std::pair<long long, long long> across = vertical == kAlignBottom     ? std::pair{-cy, 0LL}
                                                 : vertical == kAlignBaseline ? std::pair{-ascent, cy - ascent}
                                                                              : std::pair{0LL, cy};
  const long long x = a.x, y = a.y;
  // Turned a quarter counter-clockwise the text runs up the page and its foot lies to the right.
  if (text.font.escapement == 900)
    return {ClampedCoordinate(x + across.first), ClampedCoordinate(y - along.second), ClampedCoordinate(x + across.second),
            ClampedCoordinate(y - along.first)};
  return {ClampedCoordinate(x + along.first), ClampedCoordinate(y + across.first), ClampedCoordinate(x + along.second),
          ClampedCoordinate(y + across.second)};
}

std::string RecordingContext::Describe() const {
  std::string s;
  for (const DrawCommand& c : commands_) s += c.Describe() + "\n";
  return s;
}

}  // namespace draw

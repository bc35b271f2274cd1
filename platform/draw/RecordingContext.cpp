#include "RecordingContext.h"

#include <algorithm>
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

// The text's font is the one selected when it was drawn.
Rect RecordingContext::TextBox(const DrawCommand& text) const {
  const Size e = GetTextExtent(text.text);
  TextMetrics m;
  GetTextMetrics(m);
  const int ascent = m.ascent + m.descent > 0 ? e.cy * m.ascent / (m.ascent + m.descent) : e.cy / 2;
  const Point a = text.points.front();
  const unsigned horizontal = text.textAlign & kAlignHorizontalMask;
  const unsigned vertical = text.textAlign & kAlignVerticalMask;
  // Along the text from the anchor, and across it from the anchor towards the text's foot.
  const std::pair<int, int> along = horizontal == kAlignCenter  ? std::pair{-e.cx / 2, e.cx - e.cx / 2}
                                    : horizontal == kAlignRight ? std::pair{-e.cx, 0}
                                                                : std::pair{0, e.cx};
  const std::pair<int, int> across = vertical == kAlignBottom     ? std::pair{-e.cy, 0}
                                     : vertical == kAlignBaseline ? std::pair{-ascent, e.cy - ascent}
                                                                  : std::pair{0, e.cy};
  // Turned a quarter counter-clockwise the text runs up the page and its foot lies to the right.
  if (text.font.escapement == 900)
    return {a.x + across.first, a.y - along.second, a.x + across.second, a.y - along.first};
  return {a.x + along.first, a.y + across.first, a.x + along.second, a.y + across.second};
}

std::string RecordingContext::Describe() const {
  std::string s;
  for (const DrawCommand& c : commands_) s += c.Describe() + "\n";
  return s;
}

}  // namespace draw

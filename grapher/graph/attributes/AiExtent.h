#pragma once
// What the Illustrator writers keep besides the text: the page they write on, which bounds the
// ink of a fill pattern to the page whatever size a shape has, the extent of what they wrote,
// which becomes the file's bounding box, and the encoding their strings are written in.

#include "graph/attributes/AiEncoding.h"
#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

class AiExtent {
 public:
  // page: in points, y upwards.
  explicit AiExtent(const WorldRect& page);

  const WorldRect& Page() const { return page_; }
  // Grows the written extent by a point; a point with a coordinate that is no number is left out.
  void Extend(const Position& p);
  // Nothing written yet.
  bool Empty() const { return written_.left > written_.right; }
  const WorldRect& Written() const { return written_; }
  AiEncoding& Text() { return text_; }
  const AiEncoding& Text() const { return text_; }

 private:
  WorldRect page_;
  WorldRect written_;
  AiEncoding text_;
};

}  // namespace graph

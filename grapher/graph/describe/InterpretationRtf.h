#pragma once
// The interpretation text as the description dialog copies it: rich text with the dialog's
// fonts, paragraph formats and pictures, and plain text beside it.

#include <map>
#include <string>
#include <vector>

#include "graph/describe/DiagramInterpretation.h"

namespace graph {

// A picture as PNG bytes with its size in pixels.
struct RtfPicture {
  std::string png;
  int width = 0;
  int height = 0;
};

// A block's picture without an entry in pictures is left out.
std::string InterpretationRtf(const std::vector<InterpretationBlock>& blocks, const std::map<int, RtfPicture>& pictures);

// The blocks' texts in order, lines ending in LF.
std::string InterpretationPlainText(const std::vector<InterpretationBlock>& blocks);

}  // namespace graph

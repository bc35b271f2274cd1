#pragma once
// The text that explains how to read a diagram: a heading, notes, the graph's own description,
// one paragraph per kind of scores and one per pair of kinds, each with the number of the
// picture that illustrates it. The dialog only shows what this returns.

#include <string>
#include <vector>

#include "graph/plotbase/PlotContents.h"

namespace grapher {
class ConInfo;
}

namespace graph {

struct InterpretationBlock {
  enum class Kind { kHeading, kPlain, kBoldPlain, kBullet };
  Kind kind = Kind::kPlain;
  std::string text;
  // The illustration after the block (228 to 233), or 0.
  int picture = 0;
};

// The symbols stand for classes of nominal environmental or supplementary variables.
bool IsCentroidComponent(const PlotCompInfo& info);

// con is null when the graph's project is not open; description null without one. Pictures
// are named only when showPictures (the "DescriptionBitmaps" option) is on.
std::vector<InterpretationBlock> InterpretDiagram(const std::vector<PlotCompInfo>& components,
                                                  const grapher::ConInfo* con, const std::string* description,
                                                  bool showPictures);

}  // namespace graph

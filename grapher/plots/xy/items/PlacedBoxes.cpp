/*
 * Gathers the bounding boxes of the leaves of a drawn composite, chosen by their dynamic type,
 * with labels taken at all times and both kinds of symbol when withSymbols is set.
 */
#include "plots/xy/items/PlacedBoxes.h"

#include "graph/objects/GrLabel.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"

namespace graph::plots {

std::vector<WorldRect> PlacedBoxes(const CDiagrComposite& drawn, bool withSymbols) {
  std::vector<WorldRect> boxes;
  drawn.ForEachLeaf([&](CGrObject& object) {
    const bool symbol = dynamic_cast<const CGrSymbol*>(&object) || dynamic_cast<const CGrPieSymbol*>(&object);
    if (dynamic_cast<const CGrLabel*>(&object) || (withSymbols && symbol)) boxes.push_back(object.GetBoundingRect());
  });
  return boxes;
}

}  // namespace graph::plots

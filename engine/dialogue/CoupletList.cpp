/*
 * Grows a list in which old values may repeat but not fall.
 */
#include "dialogue/CoupletList.h"

#include <utility>

namespace engine::answers {

std::vector<Couplet> CoupletList::add(const Couplet& couplet) {
  if (kept_.empty() || couplet[0] >= kept_.back()[0]) {
    kept_.push_back(couplet);
    return {};
  }
  std::vector<Couplet> leftOut = std::move(kept_);
  leftOut.push_back(couplet);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before the next
  // couplet.
  kept_.clear();
  return leftOut;
}

}  // namespace engine::answers

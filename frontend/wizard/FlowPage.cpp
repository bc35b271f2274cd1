/*
 * Gives a page its buttons and neighbours from its id and the settings alone, without loading or
 * storing controls. Where the settings decide the neighbour, it is worked out from them or asked
 * of the page flow; otherwise kNeighbourPage is returned.
 */
#include "FlowPage.h"

#include "PageFlow.h"
#include "PageList.h"

namespace gradwin::wizard {
namespace {

// An id listed here is passed to nextEditingPage as the starting point, in both directions.
bool isEditingPage(int id) {
  switch (id) {
    case kDeleteSamples:
    case kDeleteSpecies:
    case kSupplSamples:
    case kSupplSpecies:
    case kDeleteEnv:
    case kDeleteCovar:
    case kDeleteSuppl:
    case kWeightSamples:
    case kWeightSpecies:
    case kEnvProducts:
    case kCovarProducts:
    case kSupplProducts:
      return true;
    default:
      return false;
  }
}

}  // namespace

void FlowPage::setActive() { buttons_ = id() == kFinish ? kButtonBack | kButtonFinish : kButtonBack | kButtonNext; }

int FlowPage::wizBack() {
  if (id() == kEditChoices) return settings().analysisType > 3 ? kTransform : kCentering;
  if (isEditingPage(id())) return nextEditingPage(id(), settings(), false);
  // Going back from the selection enters the editing pages from behind, hence 0 with the backward
  // direction.
  if (id() == kForwardSelection) return nextEditingPage(0, settings(), false);
  if (id() == kFinish) return backFromFinish(settings());
  return kNeighbourPage;
}

int FlowPage::wizNext() {
  if (id() == kEditChoices) return nextEditingPage(0, settings(), true);
  if (isEditingPage(id())) return nextEditingPage(id(), settings(), true);
  if (id() == kForwardSelection) return nextFromSelection(settings());
  return kNeighbourPage;
}

}  // namespace gradwin::wizard

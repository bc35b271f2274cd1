/*
 * Takes a snapshot of a path's write target and disk stamp at construction; consent holds while a
 * fresh snapshot compares equal.
 */
#include "files/GivenConsent.h"

namespace platform {

GivenConsent::GivenConsent(const std::string& path) : given_(stateOf(path)) {}

bool GivenConsent::covers(const std::string& path) const {
  return given_ && !path.empty() && *given_ == stateOf(path);
}

GivenConsent::State GivenConsent::stateOf(const std::string& path) {
  State state;
  state.target = writeTargetOf(path);
  state.stamp = diskStampOf(state.target.reached);
  return state;
}

}  // namespace platform

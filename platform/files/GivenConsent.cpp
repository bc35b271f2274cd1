#include "GivenConsent.h"

namespace platform {

GivenConsent::GivenConsent(const std::string& path) : given_(stateOf(path)) {}

bool GivenConsent::covers(const std::string& path) const {
  return given_ && !path.empty() && same(*given_, stateOf(path));
}

GivenConsent::State GivenConsent::stateOf(const std::string& path) {
  State state;
  state.target = writeTargetOf(path);
  state.stamp = diskStampOf(state.target.reached);
  return state;
}

bool GivenConsent::same(const State& a, const State& b) {
  const WriteTarget& x = a.target;
  const WriteTarget& y = b.target;
  return x.name == y.name && x.reached == y.reached && x.reach == y.reach && x.throughLink == y.throughLink &&
         x.outside == y.outside && x.hidden == y.hidden && a.stamp == b.stamp;
}

}  // namespace platform

#pragma once
// The couplets of old and new values of a piecewise transformation, as the engine and every
// reader of a CON file take them: old values may not fall, so a couplet whose old value is
// below the one before it starts the list again, and it and the couplets before it are left
// out.
#include <array>
#include <vector>

namespace engine::answers {

using Couplet = std::array<double, 2>;

class CoupletList {
 public:
  // Takes the next couplet; returns the couplets it leaves out, none when the list goes on.
  std::vector<Couplet> add(const Couplet& couplet);
  void clear() { kept_.clear(); }
  const std::vector<Couplet>& kept() const { return kept_; }

 private:
  std::vector<Couplet> kept_;
};

}  // namespace engine::answers

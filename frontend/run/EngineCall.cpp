#include "run/EngineCall.h"

#include <algorithm>
#include <cfenv>
#include <exception>
#include <vector>

namespace gradwin::run {
namespace {

// The engine may leave exception flags raised or change the rounding; the caller's thread
// gets back the state it had.
class FloatingPointGuard {
 public:
  FloatingPointGuard() { std::fegetenv(&saved_); }
  ~FloatingPointGuard() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved_);
  }
  FloatingPointGuard(const FloatingPointGuard&) = delete;
  FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

 private:
  std::fenv_t saved_;
};

}  // namespace

EngineOutcome callEngine(EngineBinding& engine, const std::string& conPath, int permutations) {
  // The entry reads a fixed area of 512 characters; a longer path is passed whole, and the
  // engine refuses a name longer than its field rather than reading a cut one.
  std::vector<char> path(std::max<std::size_t>(kMessageArea, conPath.size() + 1), '\0');
  std::copy(conPath.begin(), conPath.end(), path.begin());
  std::vector<char> message(kMessageArea, '\0');
  EngineOutcome outcome;
  FloatingPointGuard guard;
  try {
    outcome.status = engine.call(message.data(), path.data(), &permutations, kMessageArea, static_cast<int>(conPath.size()));
    if (outcome.status != 0) outcome.message.assign(message.begin(), message.end());
  } catch (const std::exception& error) {
    outcome = {kExceptionStatus, error.what()};
  } catch (...) {
    outcome = {kExceptionStatus, "Unclassified OS fault"};
  }
  return outcome;
}

}  // namespace gradwin::run

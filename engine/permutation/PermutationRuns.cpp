#include "PermutationRuns.h"

#include <algorithm>
#include <vector>

#include "NextPermutation.h"

namespace engine {
namespace {

constexpr int kBatch = 256;  // permutations drawn before their fits are computed

}  // namespace

void runPermutations(Engine& e, const PermutationFits& fits, int count, int threads,
                     const std::function<void(int, const PermutedFit&)>& each) {
  const PermutationDesign& design = e.permutation.design;
  const std::size_t n = design.baseOrder.size();
  std::vector<int> pis, pi(design.baseOrder);
  std::vector<PermutedFit> fitted;
  for (int done = 0; done < count;) {
    const int batch = std::min(kBatch, count - done);
    pis.resize(static_cast<std::size_t>(batch) * n);
    for (int b = 0; b < batch; ++b) {
      nextPermutation(e, pi);
      std::copy(pi.begin(), pi.end(), pis.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(b) * n));
    }
    fitted.resize(static_cast<std::size_t>(batch));
    fits.fitAll(design.baseOrder, pis, fitted, threads);
    for (const PermutedFit& f : fitted) each(++done, f);
  }
}

}  // namespace engine

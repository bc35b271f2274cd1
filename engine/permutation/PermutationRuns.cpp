#include "permutation/PermutationRuns.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/InputAbort.h"
#include "permutation/DistinctPermutations.h"
#include "permutation/NextPermutation.h"

namespace engine {
namespace {

constexpr int kBatch = 256;  // permutations drawn before their fits are computed

// Enough to tell whether a count of permutations is reached.
long long countedUpTo(const Engine& e, long long cap) {
  return distinctPermutations(e.permutation.design, e.settings.independentMirroring, cap);
}

}  // namespace

void runPermutations(Engine& e, const PermutationFits& fits, int count, int threads,
                     const std::function<void(int, const PermutedFit&)>& each) {
  const PermutationDesign& design = e.permutation.design;
  const std::size_t n = design.baseOrder.size();
  std::vector<int> pis, pi(design.baseOrder);
  std::vector<PermutedFit> fitted;
  int done = 0;
  auto handOn = [&](int batch) {
    fitted.resize(static_cast<std::size_t>(batch));
    fits.fitAll(design.baseOrder, std::span<const int>(pis).first(static_cast<std::size_t>(batch) * n), fitted, threads);
    for (const PermutedFit& f : fitted) each(++done, f);
  };
  while (done < count) {
    const int batch = std::min(kBatch, count - done);
    pis.resize(static_cast<std::size_t>(batch) * n);
    int drawn = 0;
    RecordRead read = RecordRead::Permutation;
    while (drawn < batch && (read = takePermutation(e, pi)) == RecordRead::Permutation)
      std::copy(pi.begin(), pi.end(), pis.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(drawn++) * n));
    // A faulty record of the permutation file speaks after the permutations before it, in
    // the order of the file: a read error repeats the previous permutation, a record that
    // is no permutation stops the run.
    handOn(drawn);
    if (read == RecordRead::Permutation) continue;
    reportRecord(e, read);
    std::copy(pi.begin(), pi.end(), pis.begin());
    handOn(1);
  }
}

bool designPermutesNothing(const Engine& e) {
  return !e.permutation.design.fromFile() && countedUpTo(e, 2) == 1;
}

void noteRepeatedPermutations(Engine& e, int count) {
  if (e.permutation.design.fromFile()) return;
  const long long allowed = countedUpTo(e, count);
  if (allowed >= count) return;
  showAndPrint(e, "\n *** The design allows only " + std::to_string(allowed) + " distinct permutations for the " +
                      std::to_string(count) + " asked: the P-value rests on repeats of them ***\n\n");
}

void drawWithoutTest(Engine& e, int count) {
  std::vector<int> pi(e.permutation.design.baseOrder);
  for (int k = 0; k < count; ++k) takePermutation(e, pi);
}

}  // namespace engine

/*
 * Supplies the permutations of a test, drawn from the generator or copied from file records, and
 * hands their fits on in order. With a file, testPermutesNothing must run first: it fills
 * fileTest, which testPermutation and noteRepeatedPermutations then read. Drawing stays on the
 * calling thread, since each draw advances the shared generator; the threads compute fits alone.
 */
#include "permutation/PermutationRuns.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/InputAbort.h"
#include "permutation/DistinctPermutations.h"
#include "permutation/FilePermutations.h"
#include "permutation/PermutationDraw.h"
#include "processors/UsableProcessors.h"

namespace engine {
namespace {

constexpr int kBatch = 256;  // permutations drawn before their fits are computed

// Enough to tell whether a count of permutations is reached.
long long countedUpTo(const Engine& e, long long cap) {
  return distinctPermutations(e.permutation.design, e.settings.independentMirroring, cap);
}

// The test's records, or the stop that names why the file cannot give them.
void readFileRecords(Engine& e, int count) {
  PermutationState& s = e.permutation;
  s.fileTest = readTestPermutations(s.file, static_cast<int>(s.design.baseOrder.size()), count);
  if (s.fileTest.status == 0) return;
  // Taken out first, so that the engine's state holds no refused records when the run stops.
  const FilePermutations refused = std::move(s.fileTest);
  s.fileTest = FilePermutations{};
  stopInput(e, " **** " + refused.fault + "\n **** Please check and rerun\n", refused.status, refused.fault);
}

}  // namespace

bool testPermutesNothing(Engine& e, int count) {
  // Counting up to 2 is enough to tell one possible order from several.
  if (!e.permutation.design.fromFile()) return countedUpTo(e, 2) == 1;
  readFileRecords(e, count);
  return e.permutation.fileTest.permutesNothing;
}

void testPermutation(Engine& e, int k, std::span<int> pi) {
  PermutationState& s = e.permutation;
  if (!s.design.fromFile()) {
    // k plays no part here: the draw depends on the generator's state, so calls must come in the
    // order of the test.
    drawPermutation(s.design, {s.random, e.settings.independentMirroring}, pi, s.work);
    return;
  }
  const std::size_t n = pi.size();
  // Record k starts at k * n: with 10 samples, record 2 is entries 20 to 29.
  std::copy_n(s.fileTest.pis.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(k) * n), n, pi.begin());
}

int permutationThreads() { return std::min(processors::usable(), 8); }

void runPermutations(Engine& e, const PermutationFits& fits, int count, int threads,
                     const std::function<void(int, const PermutedFit&)>& each) {
  const PermutationDesign& design = e.permutation.design;
  const std::size_t n = design.baseOrder.size();
  std::vector<int> pis;
  std::vector<PermutedFit> fitted;
  for (int done = 0; done < count;) {
    const int batch = std::min(kBatch, count - done);
    pis.resize(static_cast<std::size_t>(batch) * n);
    for (int b = 0; b < batch; ++b)
      testPermutation(e, done + b, std::span<int>(pis).subspan(static_cast<std::size_t>(b) * n, n));
    fitted.resize(static_cast<std::size_t>(batch));
    fits.fitAll(design.baseOrder, pis, fitted, threads);
    // This also advances the outer loop: a count of 600 runs as batches of 256, 256 and 88,
    // numbered 1 to 600 throughout.
    for (const PermutedFit& f : fitted) each(++done, f);
  }
}

void noteRepeatedPermutations(Engine& e, int count) {
  const long long allowed = e.permutation.design.fromFile() ? e.permutation.fileTest.distinct : countedUpTo(e, count);
  if (allowed >= count) return;
  showAndPrint(e, "\n *** The design allows only " + std::to_string(allowed) + " distinct permutations for the " +
                      std::to_string(count) + " asked: the P-value rests on repeats of them ***\n\n");
}

void drawWithoutTest(Engine& e, int count) {
  if (e.permutation.design.fromFile()) return;
  std::vector<int> pi(e.permutation.design.baseOrder);
  // The permutations are dropped; the draws matter for the state they leave in the generator.
  for (int k = 0; k < count; ++k) testPermutation(e, k, pi);
}

}  // namespace engine

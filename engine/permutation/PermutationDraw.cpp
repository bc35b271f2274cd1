/*
 * Turns a design into one permutation by drawing positions first and looking up samples last. For
 * each block drawPermutation orders the whole plots and then the split plots through orderByRule,
 * as indices from 0, and combines both orders through baseOrder. All draws share one generator, so
 * the number and order of its calls decide what every later draw gives for the same seeds.
 */
#include "permutation/PermutationDraw.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace engine {

void randomOrder(PermutationRandom random, std::span<const int> source, std::span<int> destination) {
  std::copy(source.begin(), source.end(), destination.begin());
  const std::size_t m = source.size();
  for (std::size_t i = 0; i < m; ++i) {
    const double u = random.numbers.next();
    // Picks from the positions not yet settled: with m = 5, i = 1 and u = 0.5, j is 1 + 2 = 3. The
    // min below keeps the index in range should the product round up to m - i.
    const std::size_t j = i + static_cast<std::size_t>(u * static_cast<double>(m - i));
    std::swap(destination[i], destination[std::min(j, m - 1)]);
  }
}

void shiftedOrder(PermutationRandom random, int rows, std::span<const int> source, std::span<int> destination) {
  const int m = static_cast<int>(source.size());
  const int r = std::max(1, std::abs(rows));
  const int c = m / r;
  bool mirrorRows = false, mirrorColumns = false;
  if (rows < 0) {
    // random is a copy, but this member is a reference, so the change outlives the call.
    random.independentMirroring = 0;
  } else {
    mirrorRows = random.numbers.next() <= 0.5;
    // Takes a second number only when the directions are mirrored independently; otherwise rows
    // and columns turn together.
    mirrorColumns = random.independentMirroring == 1 ? random.numbers.next() <= 0.5 : mirrorRows;
  }
  const int sr = static_cast<int>(random.numbers.next() * r);
  // With fewer plots than rows there are no columns: no number is drawn, and the next loop copies
  // every entry in place.
  const int sc = c > 0 ? static_cast<int>(random.numbers.next() * c) : 0;
  for (int i = r * c; i < m; ++i) destination[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(i)];
  for (int row = 0; row < r; ++row)
    for (int col = 0; col < c; ++col) {
      const int fromRow = mirrorRows ? r - 1 - row : row;
      const int fromCol = mirrorColumns ? c - 1 - col : col;
      // With 2 rows of 3, sr = 1 and sc = 2, the entry for row 0, column 1 lands at 1 * 3 + 0 = 3.
      // Without mirroring it comes from source position 1.
      const int to = ((row + sr) % r) * c + (col + sc) % c;
      destination[static_cast<std::size_t>(to)] = source[static_cast<std::size_t>(fromRow * c + fromCol)];
    }
}

void orderByRule(PermutationRandom random, int rule, int rows, std::span<const int> source,
                 std::span<int> destination) {
  switch (std::abs(rule)) {
    case kRandomOrder: randomOrder(random, source, destination); break;
    case kShifted: shiftedOrder(random, rows, source, destination); break;
    case kHeldInPlace: std::copy(source.begin(), source.end(), destination.begin()); break;
    default: break;
  }
}

void drawPermutation(const PermutationDesign& d, PermutationRandom random, std::span<int> pi, DrawWork& work) {
  const auto n = d.baseOrder.size();
  // The identity list is only read afterwards, so it needs rebuilding only when the number of
  // samples changes.
  if (work.identity.size() != n) {
    work.identity.resize(n);
    std::iota(work.identity.begin(), work.identity.end(), 0);
    work.whole.assign(n, 0);
    work.split.assign(n, 0);
  }
  const std::span<const int> identity(work.identity);
  for (int k = 0; k < d.nblock; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const auto start = static_cast<std::size_t>(d.blockEnd[kk]);
    const auto plots = static_cast<std::size_t>(d.splitN[kk]);
    // The split plots must be above zero and divide the block evenly, since positions left over
    // would not be written to pi.
    const std::size_t wholePlots = static_cast<std::size_t>(d.blockSize(k)) / plots;
    const std::span<int> whole(work.whole.data(), wholePlots);
    orderByRule(random, d.wholeKind[kk], d.wholeShift[kk], identity.first(wholePlots), whole);

    const int rule = d.splitKind[kk];
    const std::span<const int> plotIdentity = identity.first(plots);
    // Plots held in place use up no random numbers.
    if (rule == kHeldInPlace) {
      for (std::size_t j = 0; j < wholePlots; ++j)
        std::copy(plotIdentity.begin(), plotIdentity.end(), work.split.begin() + static_cast<std::ptrdiff_t>(j * plots));
    } else if (rule < 0) {
      // Draws once into the first whole plot's part of the list and copies that order to the
      // others.
      orderByRule(random, rule, d.splitShift[kk], plotIdentity, std::span<int>(work.split.data(), plots));
      for (std::size_t j = 1; j < wholePlots; ++j)
        std::copy_n(work.split.begin(), plots, work.split.begin() + static_cast<std::ptrdiff_t>(j * plots));
    } else {
      for (std::size_t j = 0; j < wholePlots; ++j)
        orderByRule(random, rule, d.splitShift[kk], plotIdentity, std::span<int>(work.split.data() + j * plots, plots));
    }
    // The split order belongs to the receiving whole plot j, not to the one it takes samples from.
    // In a block starting at 0 with 3 split plots, whole[0] = 1 and split[0] = 2 give pi[0] =
    // baseOrder[1 * 3 + 2], entry 5.
    for (std::size_t j = 0; j < wholePlots; ++j)
      for (std::size_t t = 0; t < plots; ++t)
        pi[start + j * plots + t] =
            d.baseOrder[start + static_cast<std::size_t>(whole[j]) * plots + static_cast<std::size_t>(work.split[j * plots + t])];
  }
}

}  // namespace engine

/*
 * Walks the blocks in order and stops at the first whose size its layout cannot fill, returning
 * that block's message. blockLayoutMisfit picks each block's design and number, and misfit tests
 * the size against it and words the second half of the message. Projects without blocks, or with a
 * restriction other than 2 or 3, pass untested.
 */
#include "project/BlockLayoutFit.h"

#include <algorithm>
#include <cstdlib>

#include "dialogue/DesignFit.h"

namespace gradwin {
namespace {

namespace answers = engine::answers;

// The sign of the code is ignored: -2 and 2 both count as a grid.
bool isGrid(int exchangeability) { return std::abs(exchangeability) == 2 || std::abs(exchangeability) == 5; }

// A grid the engine takes: rows that divide the plots, at most half of them.
bool gridFits(int plots, int rows) {
  // Testing rows >= 1 first keeps the remainder from dividing by zero. 14 plots in 3 rows fail, as
  // 14 % 3 is 2.
  return rows >= 1 && rows <= answers::gridRowsRange(plots).hi && plots % rows == 0;
}

std::string noRectangle(int rows) { return " no rectangle of " + std::to_string(rows) + " rows"; }

// What of the layout does not fit a block of `size` samples, as it follows "block 2 of 14
// samples"; nullopt when it all fits.
std::optional<std::string> misfit(const BlockRestriction& b, int restriction, int size) {
  if (restriction == 2) {
    if (gridFits(size, b.gridRows)) return std::nullopt;
    return " make" + noRectangle(b.gridRows);
  }
  if (restriction != 3) return std::nullopt;
  const int k = b.splitsPerWhole;
  // k < 1 must come first, as the remainder and the size / k below divide by k. Past this line
  // size / k is exact.
  if (k < 1 || size % k != 0) return " make no whole plots of " + std::to_string(k) + " split-plots";
  if (const auto fault = answers::takeSkipFault(k, size, std::max(b.takeCount, 1), b.skipCount)) return ": " + fault->detail;
  if (isGrid(b.wholePlotExch) && !gridFits(size / k, b.gridRows))
    return ": its " + std::to_string(size / k) + " whole plots make" + noRectangle(b.gridRows);
  if (isGrid(b.splitPlotExch) && !gridFits(k, b.splitGridRows))
    return ": its " + std::to_string(k) + " split-plots per whole plot make" + noRectangle(b.splitGridRows);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> blockLayoutMisfit(const ProjectSettings& s) {
  const int restriction = std::abs(s.restrictionType);
  if (s.permutationType != 4 || s.nBlocks < 2 || (restriction != 2 && restriction != 3)) return std::nullopt;
  int block = 0;
  for (std::size_t j = 0; j < s.blockSizes.size() && static_cast<int>(j) < s.nBlocks; ++j) {
    const int size = s.blockSizes[j];
    // Empty blocks are skipped before counting, so the number in the message can differ from the
    // index: with sizes 0, 12, 14 the last is block 2, yet its own design is still the one at
    // index 2.
    if (size <= 0) continue;
    ++block;
    const std::size_t own = s.sameBlocks ? 0 : j;
    // A block without a stored design is tested against the default one.
    const BlockRestriction design = own < s.blockRestrictions.size() ? s.blockRestrictions[own] : BlockRestriction{};
    if (const auto text = misfit(design, restriction, size))
      return "block " + std::to_string(block) + " of " + std::to_string(size) + " samples" + *text;
  }
  return std::nullopt;
}

}  // namespace gradwin

#include "wizard/DesignCounts.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "dialogue/DesignFit.h"
#include "permutation/DistinctPermutations.h"
#include "permutation/LevelRules.h"

namespace gradwin::wizard {
namespace {

namespace answers = engine::answers;

// The stored design of block j: the first block's when all blocks share it, the defaults for
// one never written.
BlockRestriction designOf(const ProjectSettings& s, std::size_t j) {
  const std::size_t own = s.sameBlocks ? 0 : j;
  return own < s.blockRestrictions.size() ? s.blockRestrictions[own] : BlockRestriction{};
}

// Entries of a design that was never written take their defaults; none divides by zero.
int splitPlotsOf(const ProjectSettings& s, std::size_t block) {
  const int k = designOf(s, block).splitsPerWhole;
  return k > 0 ? k : 1;
}

// each(j, samples) over the blocks that hold samples, in block order; without blocks the
// active samples are one block.
template <typename Each>
void forBlocks(const ProjectSettings& s, bool withBlocks, Each each) {
  if (!withBlocks || s.nBlocks < 2 || s.blockSizes.empty()) return each(0, activeSamples(s));
  for (std::size_t j = 0; j < s.blockSizes.size() && static_cast<int>(j) < s.nBlocks; ++j)
    if (s.blockSizes[j] > 0) each(j, s.blockSizes[j]);
}

template <typename PerBlock>
std::vector<int> overBlocks(const ProjectSettings& s, PerBlock perBlock) {
  std::vector<int> values;
  forBlocks(s, true, [&](std::size_t j, int samples) { values.push_back(perBlock(j, samples)); });
  return values;
}

// Candidates from 1 up to `highest` that divide every count.
std::vector<int> dividingEvery(const std::vector<int>& counts, int highest) {
  std::vector<int> found;
  for (int d = 1; d <= highest; ++d)
    if (std::all_of(counts.begin(), counts.end(), [d](int n) { return n % d == 0; })) found.push_back(d);
  return found;
}

int smallest(const std::vector<int>& counts) { return counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end()); }

bool offered(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

// What of the level's stored layout does not fit a block of `size` samples; nullopt when it fits.
std::optional<std::string> levelMisfit(const BlockRestriction& b, DesignLevel level, int size) {
  const auto noRectangle = [](int plots, const std::string& what, int rows) -> std::optional<std::string> {
    if (offered(gridRowsForEveryBlock({plots}), rows)) return std::nullopt;
    return "the " + std::to_string(plots) + " " + what + " make no rectangle of " + std::to_string(rows) + " rows";
  };
  const int k = std::max(b.splitsPerWhole, 1);
  switch (level) {
    case DesignLevel::SampleGrid: return noRectangle(size, "samples", b.gridRows);
    case DesignLevel::WholePlotGrid: return noRectangle(size / k, "whole plots", b.gridRows);
    case DesignLevel::SplitPlotGrid: return noRectangle(k, "split-plots of each whole plot", b.splitGridRows);
    case DesignLevel::SplitPlots: break;
  }
  if (!offered(splitPlotsForEveryBlock({size}), b.splitsPerWhole))
    return "the " + std::to_string(size) + " samples make no whole plots of " + std::to_string(b.splitsPerWhole) +
           " split-plots";
  const answers::Range<int> takes = answers::takeRange(k, b.takeCount), skips = answers::skipRange(size, b.skipCount);
  if (b.takeCount < takes.lo || b.takeCount > takes.hi)
    return "take K = " + std::to_string(b.takeCount) + " is not within 1 to the " + std::to_string(k) +
           " split-plots per whole plot";
  if (b.skipCount < skips.lo)
    return "skip L = " + std::to_string(b.skipCount) + " is below " + std::to_string(skips.lo);
  if (const auto fault = answers::takeSkipFault(k, size, b.takeCount, b.skipCount)) return fault->detail;
  return std::nullopt;
}

// A grid level's shift: its rows, negative without mirror images (as the answer's sign says).
engine::LevelRule withRows(engine::LevelRule rule, int answer, int rows) {
  if (std::abs(rule.kind) == engine::kShifted && (std::abs(answer) == 2 || std::abs(answer) == 5))
    rule.shift = answer < 0 ? -rows : rows;
  return rule;
}

}  // namespace

std::vector<int> blockSamples(const ProjectSettings& s) {
  return overBlocks(s, [](std::size_t, int samples) { return samples; });
}

std::vector<int> wholePlotsPerBlock(const ProjectSettings& s) {
  return overBlocks(s, [&s](std::size_t j, int samples) { return samples / splitPlotsOf(s, j); });
}

std::vector<int> splitPlotsPerBlock(const ProjectSettings& s) {
  return overBlocks(s, [&s](std::size_t j, int) { return splitPlotsOf(s, j); });
}

// One column of n rows is no grid: at most half the smallest block's plots in rows.
std::vector<int> gridRowsForEveryBlock(const std::vector<int>& plots) { return dividingEvery(plots, smallest(plots) / 2); }

std::vector<int> splitPlotsForEveryBlock(const std::vector<int>& samples) { return dividingEvery(samples, smallest(samples)); }

std::optional<std::string> storedLayoutMisfit(const ProjectSettings& s, DesignLevel level) {
  std::optional<std::string> found;
  int block = 0;
  const bool blocks = s.nBlocks > 1 && !s.blockSizes.empty();
  forBlocks(s, true, [&](std::size_t j, int size) {
    ++block;
    if (found) return;
    if (const auto text = levelMisfit(designOf(s, j), level, size))
      found = blocks ? "in block " + std::to_string(block) + ", " + *text : *text;
  });
  return found;
}

bool testsAsked(const ProjectSettings& s) { return s.permutationTest && (s.forwardSelection || s.mcTestType > 0); }

bool designPermutesNothing(const ProjectSettings& s) {
  const int type = s.permutationType;
  if (type == 0) return false;  // a file's permutations are its own
  const bool restricted = type == 2 || type == 4;
  const int restriction = restricted ? std::abs(s.restrictionType) : 0;
  engine::PermutationDesign d;
  d.blockEnd = {0};
  forBlocks(s, type == 3 || type == 4, [&](std::size_t j, int size) {
    const BlockRestriction b = designOf(s, j);
    // Without split plots a block is one whole plot held in place, its samples its split plots.
    engine::LevelRule whole, split{engine::kRandomOrder, 0};
    int splitPlots = size;
    if (restriction == 1 || restriction == 2) split = withRows({engine::kShifted, s.restrictionType}, s.restrictionType, b.gridRows);
    if (restriction == 3) {
      splitPlots = std::max(b.splitsPerWhole, 1);
      whole = withRows(engine::wholePlotRule(b.wholePlotExch), b.wholePlotExch, b.gridRows);
      split = withRows(engine::splitPlotRule(b.splitPlotExch), b.splitPlotExch, b.splitGridRows);
    }
    ++d.nblock;
    d.blockEnd.push_back(d.blockEnd.back() + std::max(size, 0));
    d.splitN.push_back(splitPlots);
    d.wholeKind.push_back(whole.kind);
    d.wholeShift.push_back(whole.shift);
    d.splitKind.push_back(split.kind);
    d.splitShift.push_back(split.shift);
  });
  d.baseOrder.resize(static_cast<std::size_t>(d.blockEnd.back()));
  std::iota(d.baseOrder.begin(), d.baseOrder.end(), 0);
  // Whether any sample moves does not hang on how the mirror images of a grid are drawn.
  return engine::distinctPermutations(d, 0, 2) == 1;
}

}  // namespace gradwin::wizard

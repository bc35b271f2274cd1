/*
 * Decides which item types and axis pairs a simple ordination diagram can offer, and packs the
 * choice into an item mask. The constructor derives the limits from the variable counts of the
 * solution's sections, the enabling tests read them, and GetSelection combines the choice with the
 * project's label modes.
 */
#include "commands/SimpleSetupDlg.h"

#include <algorithm>

#include "project/document/ProjectDoc.h"

namespace grapher {

namespace {

int VariablesOf(const SolInfo& sol, int section) { return static_cast<int>(sol.variablesPerItem[section].size()); }

}  // namespace

SimpleSetupDlg::SimpleSetupDlg(const ProjectDoc& project) : project_(project) {
  const SolInfo& sol = project.GetSolInfo();
  const int e = VariablesOf(sol, SolInfo::kBipE);
  environmental_ = e > 1;
  usableAxes_ = std::min(VariablesOf(sol, SolInfo::kSpec), VariablesOf(sol, SolInfo::kSamp));
  // Environmental scores limit the axes only when they can be shown at all. With 4 species, 4
  // sample and 2 environmental axes, 2 are usable and pairs with the third axis are disabled.
  if (environmental_) usableAxes_ = std::min(usableAxes_, e);
  // The complement of the test for environmental_, so the initial type is an enabled one.
  itemTypes = e < 2 ? kSpeciesSamples : kSpeciesEnv;
}

bool SimpleSetupDlg::IsTypeEnabled(int type) const {
  const bool withEnv = type == kSpeciesEnv || type == kSamplesEnv || type == kEnv || type == kTriplot;
  return type >= 0 && type < kTypeCount && (environmental_ || !withEnv);
}

bool SimpleSetupDlg::IsAxesEnabled(int choice) const {
  // The first pair stays enabled whatever the count; both others need a third axis.
  return choice == kFirstSecond || (choice > kFirstSecond && choice < kAxesCount && usableAxes_ >= 3);
}

std::uint32_t SimpleSetupDlg::GetSelection(int& first, int& second) const {
  // The output axes are left unchanged in this case.
  if (itemTypes < 0 || itemTypes >= kTypeCount || axes < 0 || axes >= kAxesCount) return 0;
  // The rows follow the order of the Axes enumeration.
  static constexpr int kPairs[kAxesCount][2] = {{0, 1}, {0, 2}, {1, 2}};
  first = kPairs[axes][0];
  second = kPairs[axes][1];
  const CProjectSettings& s = project_.GetInfo().settings;
  // Two bits per kind, laid out as in PlotCommands::OrdinationMask: species mode 1 with
  // environmental mode 2 gives 1 | 2 << 4 = 33.
  const std::uint32_t species = static_cast<std::uint32_t>(s.speciesLabels & 3);
  const std::uint32_t samples = static_cast<std::uint32_t>(s.sampleLabels & 3) << 2;
  const std::uint32_t env = static_cast<std::uint32_t>(s.envLabels & 3) << 4;
  switch (itemTypes) {
    case kSpeciesEnv: return species | env;
    case kSpeciesSamples: return species | samples;
    case kSamplesEnv: return samples | env;
    case kSpecies: return species;
    case kEnv: return env;
    case kSamples: return samples;
    default: return species | samples | env;
  }
}

}  // namespace grapher

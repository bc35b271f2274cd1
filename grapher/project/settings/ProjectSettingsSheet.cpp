/*
 * Holds the state behind the settings pages and feeds them their counts. Showing a rules page
 * reads the rule data of the current axis pair into items_ and variables_, and the count methods
 * judge these against the limits now on the pages, so counts reflect edits before anything is
 * stored. StoreNewValues then writes group choices and pages back and reports whether the stored
 * form differs.
 */
#include "project/settings/ProjectSettingsSheet.h"

#include "project/archive/Archive.h"
#include "project/selections/ObjectsGroup.h"

namespace grapher {
namespace {

// Keeps the order of the groups, because the positions attached to the choice entries are later
// used by Mask to index the same vector.
std::vector<std::string> Names(const SheetGroups& groups) {
  std::vector<std::string> names;
  for (const ObjectsGroup* g : groups.groups) names.push_back(g->GetName());
  return names;
}

// A missing pointer and any negative stored position both read as -1, so -3 and -1 count as the
// same choice when changes are looked for.
int Chosen(const SheetGroups& groups) { return groups.chosen && *groups.chosen >= 0 ? *groups.chosen : -1; }

// The record's stored bytes, to tell whether storing the pages changed it.
std::vector<std::uint8_t> StoredForm(const CProjectSettings& settings) {
  // Serialising a copy leaves the record itself untouched.
  CProjectSettings copy = settings;
  Archive archive;
  copy.Serialize(archive);
  return archive.Bytes();
}

}  // namespace

// One static shared by all sheets, so it outlives each of them; the first sheet opens on page 0,
// kContents.
int& ProjectSettingsSheet::RememberedPage() {
  static int page = 0;
  return page;
}

// Members initialise in declaration order: the public group choices are built from the parameters
// before these are moved into species_ and samples_. Declaring the choices after those members
// would build them from emptied group lists.
ProjectSettingsSheet::ProjectSettingsSheet(CProjectSettings& settings, const SelectionProject& project,
                                             int analysisType, SheetGroups speciesGroups, SheetGroups sampleGroups)
    : contents(settings),
      appearance(settings),
      rules(settings),
      rules2(settings),
      speciesGroups(InclusionRulesPage::MakeGroupChoice(Names(speciesGroups), Chosen(speciesGroups))),
      sampleGroups(InclusionRulesPage::MakeGroupChoice(Names(sampleGroups), Chosen(sampleGroups))),
      settings_(settings),
      project_(project),
      analysisType_(analysisType),
      species_(std::move(speciesGroups)),
      samples_(std::move(sampleGroups)),
      horizontal_(settings.horizontalAxis),
      vertical_(settings.verticalAxis) {}

// An index outside the pages is ignored and leaves the remembered page alone. The rule data are
// read anew on each showing of either rules page, which is how they pick up an axis pair chosen in
// between.
void ProjectSettingsSheet::OnPageShown(int page) {
  if (page < 0 || page >= kPages) return;
  RememberedPage() = page;
  if (page == kInclusionRules) rulesShown_ = true;
  if (page == kInclusionRules || page == kInclusionRules2) {
    items_ = GetItemRuleData(project_, analysisType_, horizontal_, vertical_);
    variables_ = GetVariableRuleData(project_, horizontal_, vertical_);
  }
}

// The pair is kept in the sheet's own members, apart from the settings record, which is written
// only by StoreNewValues.
void ProjectSettingsSheet::SetAxisPair(int index) {
  contents.axisPair = index;
  const auto [horizontal, vertical] = ContentsPage::AxisPair(index);
  horizontal_ = horizontal;
  vertical_ = vertical;
}

// An empty result means no limit to a group, and the count methods turn it into a null mask. The
// length n comes from JudgedCount so that the mask covers the same items as the values being
// judged.
std::vector<std::uint8_t> ProjectSettingsSheet::Mask(const SheetGroups& groups,
                                                      const InclusionRulesPage::GroupChoice& choice,
                                                      std::size_t n) const {
  const int chosen = choice.HasGroups() ? choice.ChosenGroup() : -1;
  if (chosen < 0 || chosen >= static_cast<int>(groups.groups.size())) return {};
  std::vector<std::uint8_t> mask;
  int length = static_cast<int>(n);
  groups.groups[static_cast<std::size_t>(chosen)]->GetMask(mask, length);
  return mask;
}

std::string ProjectSettingsSheet::SpeciesCount() const {
  const auto& d = items_;
  const std::size_t n = InclusionRulesPage::JudgedCount(d.speciesAxisFit, d.speciesFit, d.speciesWeights, d.speciesItems);
  const auto mask = Mask(species_, speciesGroups, n);
  return InclusionRulesPage::CountText(rules.species, d.speciesAxisFit, d.speciesFit, d.speciesWeights,
                                        mask.empty() ? nullptr : &mask, false, d.speciesItems);
}

std::string ProjectSettingsSheet::SampleCount() const {
  const auto& d = items_;
  const std::size_t n = InclusionRulesPage::JudgedCount(d.sampleAxisFit, d.sampleFit, d.sampleWeights, d.sampleItems);
  const auto mask = Mask(samples_, sampleGroups, n);
  return InclusionRulesPage::CountText(rules.samples, d.sampleAxisFit, d.sampleFit, d.sampleWeights,
                                        mask.empty() ? nullptr : &mask, true, d.sampleItems);
}

std::string ProjectSettingsSheet::EnvironmentalCount() const {
  return InclusionRules2Page::CountText(rules2.envCorE, rules2.envTVal, variables_.envCorE, variables_.envTVal);
}

std::string ProjectSettingsSheet::SupplementaryCount() const {
  return InclusionRules2Page::CountText(rules2.pasCorE, rules2.pasTVal, variables_.pasCorE, variables_.pasTVal);
}

bool ProjectSettingsSheet::StoreNewValues() {
  bool changed = false;
  // Group positions are written only if the Inclusion Rules page was shown in this sheet;
  // otherwise the stored ones stay as they were.
  if (rulesShown_) {
    for (auto [groups, choice] : {std::pair{&species_, &speciesGroups}, std::pair{&samples_, &sampleGroups}}) {
      if (!choice->HasGroups() || !groups->chosen) continue;
      const int chosen = choice->ChosenGroup();
      changed = changed || Chosen(*groups) != chosen;
      *groups->chosen = chosen;
    }
  }
  // Must be taken before the first Store, or the comparison at the end would miss that page's
  // changes. Group positions are already written by now, so their changes are tracked in changed
  // instead.
  const auto before = StoredForm(settings_);
  rules.Store(settings_);
  rules2.Store(settings_);
  contents.Store(settings_);
  appearance.Store(settings_);
  return changed || StoredForm(settings_) != before;
}

}  // namespace grapher

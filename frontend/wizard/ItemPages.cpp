/*
 * Runs the two-list pages that choose samples, species or variables to delete or to make
 * supplementary. The base class finds the settings list for the page id, fills the pool and chosen
 * lists, moves items between them on a click, and stores the chosen list on leaving. The derived
 * pages supply the wording, the messages and the rule for what the pool must not offer. Those
 * rules look at each other's lists and at the weights, which keeps a sample or species from being
 * offered for conflicting treatments.
 */
#include "wizard/ItemPages.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "text/TextLetters.h"
#include "wizard/PageFlow.h"
#include "wizard/PageList.h"
#include "wizard/PickLists.h"

namespace gradwin::wizard {
namespace {

bool weighted(const std::vector<ItemWeight>& weights, int item) {
  return std::any_of(weights.begin(), weights.end(), [item](const ItemWeight& w) { return w.index == item; });
}

}  // namespace

std::string itemLabel(int item, const std::string& name) {
  // Sixteen bytes hold even the longest int: 11 characters, the brackets, the blank and the
  // terminator make 15.
  char number[16];
  std::snprintf(number, sizeof number, "[%3i] ", item + 1);
  // Eight cells of the fixed-pitch list, counted by letters: a letter of several bytes is not
  // cut, a wide one takes two cells and an accent none. A label read from a data file is padded
  // with blanks to its eight bytes, fewer cells where a letter takes several bytes: it is padded
  // again to eight cells, as a label of one-byte letters stands.
  const std::size_t end = name.find_last_not_of(' ');
  // A name of blanks only has no last letter, so it becomes empty here and is padded to eight
  // blanks below.
  const std::string written = name.substr(0, end == std::string::npos ? 0 : end + 1);
  // Both padding counts below subtract from 8 and so rely on this cut to eight columns.
  std::string label = platform::firstColumns(written, 8);
  // Only a name that had trailing blanks is padded on the right: "pH" followed by blanks stays
  // left-aligned, while a bare "pH" gets six blanks in front from the next line.
  if (written.size() < name.size()) label += std::string(8 - platform::textColumns(label), ' ');
  return number + std::string(8 - platform::textColumns(label), ' ') + label;
}

// The edited pointer leads into the settings themselves, so writing through it changes the
// project.
ItemPickerPage::Items ItemPickerPage::items() {
  ProjectSettings& s = settings();
  switch (id()) {
    case kDeleteSamples:
      return {s.nSamples, &s.sampleNames, &s.delSamples, "samples"};
    case kDeleteSpecies:
      return {s.nSpecies, &s.speciesNames, &s.delSpecies, "species"};
    case kDeleteEnv:
      return {s.nEnv, &s.envNames, &s.delEnv, "env. variables"};
    case kDeleteCovar:
      return {s.nCovar, &s.covarNames, &s.delCovar, "covariables"};
    case kDeleteSuppl:
      return {s.nSuppl, &s.supplNames, &s.delSuppl, "suppl. env. variables"};
    case kSupplSamples:
      return {s.nSamples, &s.sampleNames, &s.supplSamples, "samples"};
    // Reached for the supplementary species page; any other id not listed above would edit that
    // list too.
    default:
      return {s.nSpecies, &s.speciesNames, &s.supplSpecies, "species"};
  }
}

std::string ItemPickerPage::label(int item) {
  const Items it = items();
  const std::size_t i = static_cast<std::size_t>(item);
  // An item beyond the end of the name list gets its number and a blank label.
  return itemLabel(item, i < it.names->size() ? (*it.names)[i] : std::string());
}

void ItemPickerPage::setActive() {
  const Items it = items();
  control(kInstruction).text = instruction(it.noun);
  Control& pool = control(kPool);
  Control& chosen = control(kChosen);
  pool.items.clear();
  chosen.items.clear();
  // The pool leaves out items already chosen and those the page excludes. The chosen list below is
  // not tested with isExcluded, so a stored item stays there even if another list holds it as
  // well.
  for (int item = 0; item < it.count; ++item)
    if (!contains(*it.edited, item) && !isExcluded(item)) pool.items.push_back({item, label(item)});
  // The stored list keeps its order until the first move.
  for (int item : *it.edited)
    if (item >= 0 && item < it.count) chosen.items.push_back({item, label(item)});
  buttons_ = kButtonBack | kButtonNext;
}

void ItemPickerPage::clicked(int controlId) {
  if (controlId != kAdd && controlId != kRemove) return WizardPage::clicked(controlId);
  const Items it = items();
  // A negative count would turn into a huge size when made unsigned, so it is raised to 0 first.
  std::vector<int> all(static_cast<std::size_t>(std::max(it.count, 0)));
  for (int i = 0; i < it.count; ++i) all[static_cast<std::size_t>(i)] = i;
  // The lists are given every item number with the label and exclusion rules, so moved items
  // follow the same rules as at activation.
  PickLists lists{control(kPool), control(kChosen), all, [this](int item) { return label(item); },
                  [this](int item) { return isExcluded(item); }};
  // A false result means that nothing was moved, and the derived page words the message.
  if (controlId == kAdd && !lists.add()) nothingToAdd();
  if (controlId == kRemove && !lists.remove()) nothingToRemove();
}

// Stored numbers outside the item count were not put in the list at activation, so they leave the
// settings here.
bool ItemPickerPage::killActive() {
  *items().edited = itemData(control(kChosen));
  return false;
}

int ItemPickerPage::wizBack() { return nextEditingPage(id(), settings(), false); }

int ItemPickerPage::wizNext() { return nextEditingPage(id(), settings(), true); }

DeleteItemsPage::DeleteItemsPage(ProjectDocument& doc, int id) : ItemPickerPage(doc, id) {
  controlHelp_ = {{101, 1072}, {102, 1074}, {103, 1071}, {104, 1073}};
}

// A sample with a weight or already made supplementary is not offered for deletion, and species
// follow the same rule. Variables have neither, so nothing is held back on their pages.
bool DeleteItemsPage::isExcluded(int item) const {
  const ProjectSettings& s = doc_.settings();
  if (id() == kDeleteSamples) return weighted(s.sampleWeights, item) || contains(s.supplSamples, item);
  if (id() == kDeleteSpecies) return weighted(s.speciesWeights, item) || contains(s.supplSpecies, item);
  return false;
}

std::string DeleteItemsPage::instruction(const char* noun) const { return std::string("Select ") + noun + " to be deleted"; }

void DeleteItemsPage::nothingToAdd() {
  if (boxes()) boxes()->showNumbered(" Cannot Add:\r\nThere is no item selected", kBoxExclamation, 0x1701, 3123);
}

void DeleteItemsPage::nothingToRemove() {
  if (boxes()) boxes()->showNumbered("Cannot Remove Items:\r\nThere is no item selected", kBoxExclamation, 0x1702, 3124);
}

SupplementPage::SupplementPage(ProjectDocument& doc, int id) : ItemPickerPage(doc, id) {
  controlHelp_ = {{101, 1167}, {201, 1167}, {102, 1169}, {202, 1169}, {103, 1168}, {104, 1170}};
}

// The counterpart of the rule for deletion: if sample 4 is in the delete list, it is missing from
// this pool until it is taken off that list.
bool SupplementPage::isExcluded(int item) const {
  const ProjectSettings& s = doc_.settings();
  if (id() == kSupplSamples) return contains(s.delSamples, item) || weighted(s.sampleWeights, item);
  return contains(s.delSpecies, item) || weighted(s.speciesWeights, item);
}

std::string SupplementPage::instruction(const char* noun) const {
  return std::string("Select ") + noun + " to be made supplementary";
}

void SupplementPage::nothingToAdd() {
  if (boxes()) boxes()->showNumbered(" Cannot Add:\r\nThere is no item selected", kBoxExclamation, 0x1F01, 3152);
}

void SupplementPage::nothingToRemove() {
  if (boxes()) boxes()->show(" Cannot Remove:\r\nThere is no item selected", kBoxExclamation, 0);
}

}  // namespace gradwin::wizard

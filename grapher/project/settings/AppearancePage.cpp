/*
 * Holds the legend and labelling choices of a settings page between loading them from the project
 * settings and storing them back. The constructor copies the settings in, the form changes the
 * public fields or calls TypeWrap, and Store writes everything out. Store checks nothing, so
 * Validate has to be asked first.
 */
#include "project/settings/AppearancePage.h"

#include "dialogs/FieldValidation.h"
#include "project/document/ProjectSettings.h"

namespace grapher {
namespace {

// Indexed by the Wrap enum, so the order of the two entries must follow it.
const platform::NumberField kWrapFields[] = {{"Wrap after (sections)", 1, 8, true}, {"Wrap after ... items", 1, 32, true}};

}  // namespace

const std::array<std::string, 4>& AppearancePage::PositionNames() {
  static const std::array<std::string, 4> names{"Left side", "Right side", "Top edge", "Bottom edge"};
  return names;
}

const std::array<std::string, 2>& AppearancePage::SectionsLayoutNames() {
  static const std::array<std::string, 2> names{"Horizontal", "Vertical"};
  return names;
}

const std::array<std::string, 4>& AppearancePage::ItemsLayoutNames() {
  static const std::array<std::string, 4> names{"Vertical w. heading", "Vertical", "Horizontal w. heading",
                                                "Horizontal"};
  return names;
}

std::array<int, 4> AppearancePage::DefaultLayout(int position) {
  // Legends on the top or bottom edge start with sections side by side and items wrapping after 8;
  // those at the sides start with stacked sections and a wrap after 4.
  if (position == 2 || position == 3) return {0, 1, 2, 8};
  return {1, 1, 2, 4};
}

AppearancePage::AppearancePage(const CProjectSettings& s)
    : sampleLabels(s.sampleLabels - 1),
      speciesLabels(s.speciesLabels - 1),
      envLabels(s.envLabels - 1),
      supplLabels(s.supplLabels - 1),
      arrowsAsSymbols(s.ArrowsAsSymbols),
      insertLegend(s.insertLegend),
      legendPosition(s.legendPosition),
      sectionsLayout(s.sectionsLayout),
      sectionsWrap(s.sectionsWrap),
      itemsLayout(s.itemsLayout),
      itemsWrap(s.itemsWrap) {}

void AppearancePage::TypeWrap(Wrap which, const std::string& text) {
  double value = 0;
  refused_[which] = platform::numberField(kWrapFields[which], text, value);
  // A refused text leaves the last accepted number in place; the next accepted text clears the
  // refusal.
  if (!refused_[which]) (which == kSectionsWrap ? sectionsWrap : itemsWrap) = static_cast<int>(value);
}

bool AppearancePage::Validate(std::string& message) const {
  const int values[] = {sectionsWrap, itemsWrap};
  for (const Wrap which : {kSectionsWrap, kItemsWrap}) {
    double value = 0;
    // Without a refused text the held number itself is checked, since it may come from the
    // settings: a stored sections wrap of 0 is reported here though nobody typed it.
    const auto problem = refused_[which] ? refused_[which]
                                         : platform::numberField(kWrapFields[which], std::to_string(values[which]), value);
    if (problem) {
      message = *problem;
      return false;
    }
  }
  return true;
}

void AppearancePage::Store(CProjectSettings& s) const {
  // Undoes the constructor's subtraction: radio index 0 is stored as code 1.
  s.speciesLabels = speciesLabels + 1;
  s.sampleLabels = sampleLabels + 1;
  s.envLabels = envLabels + 1;
  s.supplLabels = supplLabels + 1;
  s.ArrowsAsSymbols = arrowsAsSymbols;
  s.insertLegend = insertLegend;
  s.legendPosition = legendPosition;
  s.sectionsLayout = sectionsLayout;
  s.sectionsWrap = sectionsWrap;
  s.itemsLayout = itemsLayout;
  s.itemsWrap = itemsWrap;
}

}  // namespace grapher

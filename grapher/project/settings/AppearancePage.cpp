#include "AppearancePage.h"

#include "../document/ProjectSettings.h"

namespace grapher {

// The record's displayModes hold the labelling codes of species, samples, env. and suppl.
// variables; legendOption, legendMode and legendLayout the legend.

const std::array<std::string, 4>& CAppearancePage::PositionNames() {
  static const std::array<std::string, 4> names{"Left side", "Right side", "Top edge", "Bottom edge"};
  return names;
}

const std::array<std::string, 2>& CAppearancePage::SectionsLayoutNames() {
  static const std::array<std::string, 2> names{"Horizontal", "Vertical"};
  return names;
}

const std::array<std::string, 4>& CAppearancePage::ItemsLayoutNames() {
  static const std::array<std::string, 4> names{"Vertical w. heading", "Vertical", "Horizontal w. heading",
                                                "Horizontal"};
  return names;
}

std::array<int, 4> CAppearancePage::DefaultLayout(int position) {
  if (position == 2 || position == 3) return {0, 1, 2, 8};
  return {1, 1, 2, 4};
}

CAppearancePage::CAppearancePage(const CProjectSettings& s)
    : sampleLabels(s.displayModes[1] - 1),
      speciesLabels(s.displayModes[0] - 1),
      envLabels(s.displayModes[2] - 1),
      supplLabels(s.displayModes[3] - 1),
      arrowsAsSymbols(s.arrowsAsSymbols),
      insertLegend(s.legendOption),
      legendPosition(s.legendMode),
      sectionsLayout(s.legendLayout[0]),
      sectionsWrap(s.legendLayout[1]),
      itemsLayout(s.legendLayout[2]),
      itemsWrap(s.legendLayout[3]) {}

bool CAppearancePage::Validate(std::string& message) const {
  if (sectionsWrap < 1 || sectionsWrap > 8) {
    message = "Please enter an integer between 1 and 8.";
    return false;
  }
  if (itemsWrap < 1 || itemsWrap > 32) {
    message = "Please enter an integer between 1 and 32.";
    return false;
  }
  return true;
}

void CAppearancePage::Store(CProjectSettings& s) const {
  s.displayModes = {speciesLabels + 1, sampleLabels + 1, envLabels + 1, supplLabels + 1};
  s.arrowsAsSymbols = arrowsAsSymbols;
  s.legendOption = insertLegend;
  s.legendMode = legendPosition;
  s.legendLayout = {sectionsLayout, sectionsWrap, itemsLayout, itemsWrap};
}

}  // namespace grapher

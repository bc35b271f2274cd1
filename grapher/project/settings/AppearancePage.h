#pragma once
// The "Appearance" page of the project settings: labelling of the four item kinds, species as
// symbols, and the legend with its position and layout.
#include <array>
#include <optional>
#include <string>

namespace grapher {

class CProjectSettings;

class AppearancePage {
 public:
  static const std::array<std::string, 4>& PositionNames();
  static const std::array<std::string, 2>& SectionsLayoutNames();
  static const std::array<std::string, 4>& ItemsLayoutNames();
  // Sections layout, sections wrap, items layout and items wrap a legend position starts with.
  static std::array<int, 4> DefaultLayout(int position);

  explicit AppearancePage(const CProjectSettings& settings);
  enum Wrap { kSectionsWrap, kItemsWrap };
  // Text typed into a wrap edit: a whole number in range is taken at once; any other text is
  // remembered, and refused by Validate until it is corrected.
  void TypeWrap(Wrap which, const std::string& text);
  // The wrap values within 1..8 and 1..32; else the message, naming the field, to show.
  bool Validate(std::string& message) const;
  void Store(CProjectSettings& settings) const;

  // Radio indices (code - 1) of samples, species, env. and suppl. variables.
  int sampleLabels = 1;
  int speciesLabels = 2;
  int envLabels = 2;
  int supplLabels = 2;
  bool arrowsAsSymbols = false;
  bool insertLegend = false;
  int legendPosition = 3;
  int sectionsLayout = 0;
  int sectionsWrap = 1;
  int itemsLayout = 2;
  int itemsWrap = 8;

 private:
  std::array<std::optional<std::string>, 2> refused_;
};

}  // namespace grapher

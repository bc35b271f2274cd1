#pragma once
// The "Project Settings" sheet: its four pages over a project's settings record, the axis pair
// the rule counts follow, the groups the item kinds may be limited to, the page it opens on
// (the last one shown in any such sheet) and the storing of every page on OK.
#include <cstdint>
#include <string>
#include <vector>

#include "project/document/ProjectSettings.h"
#include "project/settings/AppearancePage.h"
#include "project/settings/ContentsPage.h"
#include "project/settings/InclusionRules2Page.h"
#include "project/settings/InclusionRulesPage.h"

namespace grapher {

class ObjectsGroup;
class SelectionProject;

struct SheetGroups {
  std::vector<const ObjectsGroup*> groups;
  int* chosen = nullptr;  // the project's stored position, -1 for none
};

class ProjectSettingsSheet {
 public:
  enum Page { kContents, kAppearance, kInclusionRules, kInclusionRules2, kPages };

  // The page the next sheet opens on.
  static int& RememberedPage();

  ProjectSettingsSheet(CProjectSettings& settings, const SelectionProject& project, int analysisType,
                        SheetGroups speciesGroups, SheetGroups sampleGroups);

  // A page became current: it is remembered and the rule data follow the current axis pair.
  void OnPageShown(int page);
  // The Contents page's axis choice, followed by the rule counts at once.
  void SetAxisPair(int index);

  std::string SpeciesCount() const;
  std::string SampleCount() const;
  std::string EnvironmentalCount() const;
  std::string SupplementaryCount() const;
  const ItemRuleData& Items() const { return items_; }
  const VariableRuleData& Variables() const { return variables_; }

  // Stores every page into the record and the group choices into the project; true when
  // anything stored changed, so that the project is to be marked modified.
  bool StoreNewValues();

  ContentsPage contents;
  AppearancePage appearance;
  InclusionRulesPage rules;
  InclusionRules2Page rules2;
  InclusionRulesPage::GroupChoice speciesGroups;
  InclusionRulesPage::GroupChoice sampleGroups;

 private:
  std::vector<std::uint8_t> Mask(const SheetGroups& groups, const InclusionRulesPage::GroupChoice& choice,
                                 std::size_t n) const;

  CProjectSettings& settings_;
  const SelectionProject& project_;
  int analysisType_;
  SheetGroups species_;
  SheetGroups samples_;
  int horizontal_;
  int vertical_;
  bool rulesShown_ = false;
  ItemRuleData items_;
  VariableRuleData variables_;
};

}  // namespace grapher

#pragma once
// The user's selections of a project that are not variables, per item type (0 species,
// 1 samples, 2 env. variables, 3 suppl. variables): classifications, series collections,
// suppressed and enforced items, the nominal variables, and the diagram settings.
#include <array>
#include <memory>
#include <vector>

#include "project/archive/SerialObject.h"
#include "project/document/ProjectSettings.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/ObjectsList.h"
#include "project/selections/SeriesCollection.h"

namespace grapher {

class SolInfo;

class CProjectInfo : public SerialObject {
 public:
  static constexpr int kItemTypes = 4;

  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;
  // Sets up the suppressed and enforced lists from the solution after a project is created.
  void InitItemLists(const SolInfo& solution);

  CProjectSettings settings;
  std::array<std::vector<std::unique_ptr<CClassInfo>>, kItemTypes> classifications;
  std::array<int, kItemTypes> currentClassification{-1, -1, -1, -1};
  std::array<std::vector<std::unique_ptr<CSeriesCollection>>, kItemTypes> seriesCollections;
  std::array<int, kItemTypes> currentSeries{-1, -1, -1, -1};
  ObjectsList nominalEnvironmental;
  ObjectsList nominalSupplementary;
  std::array<ObjectsList, kItemTypes> suppressed;
  std::array<ObjectsList, kItemTypes> enforced;
};

}  // namespace grapher

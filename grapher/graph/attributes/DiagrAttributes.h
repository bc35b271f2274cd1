#pragma once
// The diagram-wide table of default visual attributes: one record for every kind of element
// that plot construction creates, and the colours of multiple response curves.

#include <array>
#include <cstdint>

#include "graph/attributes/Attributes.h"

namespace graph {

class CDiagrAttributes : public GraphObject {
 public:
  static constexpr std::uint32_t kVersion = 0x102;
  // Item kinds: species, samples, environmental variables, passive variables, response.
  static constexpr int kKinds = 5;
  static constexpr int kSeriesKinds = 4;  // the response has no series
  static constexpr int kClasses = 64;
  static constexpr int kSeries = 16;
  static constexpr int kPieCircle = 2;

  using ClassList = std::array<ObjectAttributes, kClasses>;

  std::uint32_t version = kVersion;
  ObjectAttributes frameLines;
  ObjectAttributes zeroLines;
  ObjectAttributes tickMarks;
  ObjectAttributes axisLabels;
  std::array<ClassList, kKinds> arrows;
  std::array<ClassList, kKinds> symbols;
  std::array<ObjectAttributes, kKinds> itemLabels;
  std::array<ObjectAttributes, kKinds> contours;
  std::array<ObjectAttributes, kKinds> extrapolatedContours;
  std::array<std::array<ObjectAttributes, kSeries>, kSeriesKinds> series;
  std::array<std::array<draw::ColorRef, 2>, kKinds> colourPairs;
  std::array<draw::ColorRef, kClasses> responseColours;
  ClassList speciesWedges;
  ClassList sampleWedges;
  ObjectAttributes samplePies;
  ObjectAttributes speciesPies;
  ObjectAttributes legendFrame;
  ObjectAttributes legendText;
  ObjectAttributes plotTitle;

  CDiagrAttributes();
  const char* ClassName() const override { return "CDiagrAttributes"; }
  // The version is read without a check; a table of another layout runs out of bytes.
  void Serialize(Archive& ar) override;
  // Pie symbols are always circles: false when one had another type and was set back.
  bool KeepPiesCircular();
};

}  // namespace graph

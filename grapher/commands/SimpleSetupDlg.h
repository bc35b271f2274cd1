#pragma once
// "Create Simple Diagram": the item types and the pair of ordination axes of a simple ordination
// diagram. Choices that the solution cannot show are disabled.
#include <cstdint>

namespace grapher {

class ProjectDoc;

class SimpleSetupDlg {
 public:
  enum Type { kSpeciesEnv, kSpeciesSamples, kSamplesEnv, kSpecies, kEnv, kSamples, kTriplot, kTypeCount };
  enum Axes { kFirstSecond, kFirstThird, kSecondThird, kAxesCount };

  explicit SimpleSetupDlg(const ProjectDoc& project);

  bool IsTypeEnabled(int type) const;
  bool IsAxesEnabled(int axes) const;
  // The item word of the chosen types from the project's label settings, and the zero-based axes;
  // 0 when a choice is missing.
  std::uint32_t GetSelection(int& first, int& second) const;

  int itemTypes;
  int axes = kFirstSecond;

 private:
  const ProjectDoc& project_;
  bool environmental_;
  int usableAxes_;
};

}  // namespace grapher

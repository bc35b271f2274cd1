#pragma once
// The solution of an analysis, read once from the engine's SOL file into variables of the
// project's solution collection: per solution item (22 sections, then 14 extra columns) the
// variables made, the statistics of the section headers and the origin of the diagram.
#include <string>
#include <vector>

#include "project/UserMessages.h"

namespace grapher {

class Archive;
class TxtParser;
class CVarCollection;

// The section's tag (with ".Pas" for the supplementary variables' sections, rows 14-21).
std::string GetSolSectionName(int row);
// True for no values or when every one is 0: the engine writes a column it did not compute as
// zeros, and every value it computed with four significant digits, however small the data's
// units make it (the species scores and squared lengths of a covariance PCA carry them).
bool IsAllZero(const std::vector<float>& values);

class SolInfo {
 public:
  static constexpr int kSections = 22;
  static constexpr int kItems = 36;
  enum Section { kSpec = 0, kSamp = 1, kTol = 2, kHet = 3, kCFit = 4, kSqRL = 5, kRegr = 6, kBipE = 11, kSamE = 13,
                 kPassiveBipE = 19, kPassiveSamE = 21 };

  SolInfo();

  // A section's four-character tag; the pseudo-section of its extra column 1 or 2 (-1 for none)
  // and that column's variable name.
  static const char* SectionTag(int section);
  static int ExtraColumnItem(int section, int column);
  static const char* ExtraColumnName(int item);

  bool Read(const std::string& solPath, CVarCollection& collection, bool envGiven, bool passiveGiven,
            bool constrained, UserMessages& messages);
  bool AdjustTolerances(bool speciesSide, CVarCollection& collection);
  bool SupplementSamE(CVarCollection& collection);
  bool DropTValueColumns(CVarCollection& collection);
  void Serialize(Archive& archive);
  // After loading, with the collection the solution's variables were loaded into: every stored
  // id names a variable of the expected kind, the scores of an item all have the length of its
  // index variable, and no axis count exceeds its list. Throws ArchiveError otherwise.
  void CheckVariables(const CVarCollection& collection) const;

  // The centroid of the first two axes, when the SOL file gave it.
  bool HasOrigin() const;
  bool GetOrigin(int axisA, int axisB, float& x, float& y) const;

  std::vector<int> axesPerItem;
  std::vector<int> rowsPerItem;
  std::vector<int> indexVariablePerItem;
  std::vector<std::vector<int>> variablesPerItem;
  int speciesLabelsId = -1;
  int sampleLabelsId = -1;
  int envLabelsId = -1;
  int passiveLabelsId = -1;
  std::vector<float> eigenvalues;
  std::vector<float> fittedFractions;
  std::vector<float> explainedFractions;
  std::vector<float> extractedFractions;
  std::vector<float> speciesEnvCorrelations;
  std::vector<float> origin;
  std::vector<float> centroid;
  bool constrainedWithEnv = false;
  // The scaling the run used, from the analysis line of the file's header; 0 when it has none.
  // Read with the file and not stored: the project keeps it in its CON settings.
  int runScaling = 0;
  // Sections whose first axis was a column of asterisks (an older engine's value too wide for its
  // field) and so got no axes. Read with the file and not stored.
  std::vector<bool> firstAxisUnreadable = std::vector<bool>(kSections, false);

 private:
  bool ParseSection(TxtParser& parser, int row, CVarCollection& collection, UserMessages& messages);
  bool ReadHeaderRow(TxtParser& parser, std::string& missing);

  CVarCollection* target_ = nullptr;
  std::string solPath_;
};

}  // namespace grapher

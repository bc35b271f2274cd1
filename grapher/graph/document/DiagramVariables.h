#pragma once
// The stored form of a diagram's own variable collection. Until the project model's
// collection takes its place, only collections without variables are kept; a file whose
// diagram holds variables is refused rather than misread.

#include <string>

namespace graph {

class CArchive;

class CDiagramVariables {
 public:
  static constexpr int kDiagramCollectionType = 0x1FF0000;
  void Serialize(CArchive& ar);

  int type = kDiagramCollectionType;
  int nextSerial = 1;
  bool removalAllowed = true;
  bool secondFlag = false;
  std::string name;
};

}  // namespace graph

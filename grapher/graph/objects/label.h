#pragma once
// A text with an integer tag: for a graph label the id of the object it names, -1 for none.

#include <string>

namespace graph {

class CArchive;

struct CLabel {
  std::string text;
  int tag = -1;
  void Serialize(CArchive& ar);
};

}  // namespace graph

#pragma once
// The attribute summary of a group of parts: the union of what applies to its members and the
// attributes that are equal in all of them.

#include "graph/attributes/Attributes.h"

namespace graph {

class CCompAttributes : public CAttributes {
 public:
  unsigned uniform = kAllAttributes;

  CCompAttributes() { Reset(); }

  void Reset();
  void Merge(const CAttributes& part);
  void MergeComposite(const CCompAttributes& other);
  void MergeValues(const CAttributes& part);
  void Serialize(Archive& ar);
};

}  // namespace graph

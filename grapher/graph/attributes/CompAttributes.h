#pragma once
// The attribute summary of a group of parts: the union of what applies to its members and the
// attributes that are equal in all of them.

#include "graph/attributes/Attributes.h"

namespace graph {

class CompAttributes : public ObjectAttributes {
 public:
  unsigned uniform = kAllAttributes;

  CompAttributes() { Reset(); }

  void Reset();
  void Merge(const ObjectAttributes& part);
  void MergeComposite(const CompAttributes& other);
  void MergeValues(const ObjectAttributes& part);
  void Serialize(Archive& ar);
};

}  // namespace graph

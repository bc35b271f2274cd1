#pragma once
// A typed value a diagram keeps under a name: 1 bool, 2 text, 3 double, 4 int.

#include <memory>
#include <string>

#include "graph/archive/GraphObject.h"

namespace graph {

class CStoredValue : public GraphObject {
 public:
  const char* ClassName() const override { return "CStoredValue"; }
  void Serialize(Archive& ar) override;
  // A copy, or none for a kind above 4.
  std::unique_ptr<CStoredValue> Clone() const;

  int kind = 0;
  bool boolValue = false;
  std::string text;
  double doubleValue = 0;
  int intValue = 0;
};

}  // namespace graph

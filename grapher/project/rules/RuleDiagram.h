#pragma once
// What an inclusion rule reads of the diagram that holds its variables. The diagram implements it.
#include <string>
#include <vector>

namespace grapher {

class RuleDiagram {
 public:
  virtual ~RuleDiagram() = default;
  virtual int GetVariableSize(int id) const = 0;  // -1 when absent
  virtual bool GetFloatValues(int id, std::vector<float>& values) const = 0;
  virtual bool GetIndexValues(int id, std::vector<int>& values) const = 0;
  virtual bool FindByName(const std::string& name, int& id) const = 0;
};

}  // namespace grapher

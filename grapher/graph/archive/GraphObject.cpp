/*
 * Makes a class's archive record on the first request and keeps it in a std::map, whose entries
 * never move, so returned references stay valid.
 */
#include "graph/archive/GraphObject.h"

#include <map>

namespace graph {

const grapher::SerialClass& GraphObject::GetRuntimeClass() const {
  static std::map<std::string, grapher::SerialClass> classes;
  const std::string name = ClassName();
  auto it = classes.find(name);
  if (it == classes.end()) it = classes.emplace(name, grapher::SerialClass{name, kSchema, nullptr, nullptr}).first;
  return it->second;
}

}  // namespace graph

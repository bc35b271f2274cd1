#pragma once
// Graph classes travel through the project's archive by their class names; every one carries
// the graph classes' schema.

#include <cstdint>
#include <memory>
#include <string>

#include "project/archive/Archive.h"

namespace graph {

using grapher::Archive;
using grapher::ArchiveError;

// Stored coordinates and sizes lie within this magnitude; beyond it a value can only come
// from damage and is refused on loading.
inline constexpr float kMostCoordinate = 1e15f;

class GraphObject : public grapher::SerialObject {
 public:
  static constexpr std::uint16_t kSchema = 256;
  virtual const char* ClassName() const = 0;
  // One class record per name, shared by every object of the class.
  const grapher::SerialClass& GetRuntimeClass() const final;
};

// The graph classes an archive may create while loading.
class ClassRegistry : public grapher::SerialClassRegistry {
 public:
  using grapher::SerialClassRegistry::Add;
  template <typename T>
  void Add(std::uint16_t schema) {
    Add(T().ClassName(), schema, [] { return std::make_unique<T>(); });
  }
  // A class whose objects are made for a host, which every object read from a file is given;
  // the host is held by value (std::ref for one that outlives the registry's use).
  template <typename T, typename Host>
  void Add(std::uint16_t schema, Host host) {
    Add(T(host).ClassName(), schema, [host] { return std::make_unique<T>(host); });
  }
};

}  // namespace graph

#pragma once
// The engine library loaded for one run, from the program's own folder (never from the
// current folder), unloaded when the object goes.
#include <filesystem>
#include <memory>
#include <string>

#include "run/EngineCall.h"

namespace gradwin::run {

struct EngineLoad {
  enum class State { Loaded, NotLoaded, NoEntry };
  State state = State::NotLoaded;
  std::unique_ptr<EngineBinding> engine;
  std::string error;  // why the library did not load
};

class EngineLoader {
 public:
  virtual ~EngineLoader() = default;
  virtual EngineLoad load() = 0;
};

// Loads kEngineLibraryName from the folder given (the program's), else from the system's places.
class LibraryLoader : public EngineLoader {
 public:
  explicit LibraryLoader(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {}
  EngineLoad load() override;

 private:
  std::filesystem::path folder_;
};

}  // namespace gradwin::run

/*
 * Loads the engine library, looks up its entry and callback word, and wraps both in an
 * EngineBinding that owns the library. A library that does not load and one that lacks a symbol
 * give different states, and only the first carries an error text.
 */
#include "EngineLibrary.h"

#include "SharedLibrary.h"
#include "gradix_api.h"

namespace gradwin::run {
namespace {

class LoadedEngine : public EngineBinding {
 public:
  LoadedEngine(platform::SharedLibrary library, GradixEntry entry, const EngineCallbacks** word)
      : library_(std::move(library)), entry_(entry), word_(word) {}
  // The body runs before library_ is destroyed, so the word is cleared while the library is still
  // loaded.
  ~LoadedEngine() override { *word_ = nullptr; }

  void setCallbacks(const EngineCallbacks* table) override { *word_ = table; }
  int call(char* message, const char* conPath, const int* permutations, int messageLength, int pathLength) override {
    return entry_(message, conPath, permutations, messageLength, pathLength);
  }

 private:
  platform::SharedLibrary library_;
  GradixEntry entry_;
  const EngineCallbacks** word_;
};

}  // namespace

EngineLoad LibraryLoader::load() {
  EngineLoad result;
  platform::SharedLibrary library = platform::SharedLibrary::load(kEngineLibraryName, folder_);
  if (!library.isLoaded()) {
    result.error = library.error();
    return result;
  }
  auto entry = library.entry<GradixEntry>("gradix");
  // The symbol is itself a variable, so its address is a pointer to the table pointer.
  auto word = library.entry<const EngineCallbacks**>("_func_ptr");
  if (!entry || !word) {
    result.state = EngineLoad::State::NoEntry;
    return result;
  }
  result.state = EngineLoad::State::Loaded;
  result.engine = std::make_unique<LoadedEngine>(std::move(library), entry, word);
  return result;
}

}  // namespace gradwin::run

/*
 * Loads the engine library for a run and hands it out as an EngineBinding that forwards calls, the
 * callback table and the agreed outputs to three looked-up symbols. The binding owns the library,
 * so the symbols' addresses are good only while it lives.
 */
#include "run/EngineLoader.h"

#include <string>

#include "library/SharedLibrary.h"
#include "files/WritePlace.h"
#include "dll/gradix_api.h"

namespace gradwin::run {
namespace {

class LoadedEngine : public EngineBinding {
 public:
  LoadedEngine(platform::SharedLibrary library, GradixEntry entry, GradixAgreeOutput agree, const EngineCallbacks** word)
      : library_(std::move(library)), entry_(entry), agree_(agree), word_(word) {}
  // Clears the callback word first; library_ is destroyed only after this body has run.
  ~LoadedEngine() override { *word_ = nullptr; }

  void setCallbacks(const EngineCallbacks* table) override { *word_ = table; }
  int call(char* message, const char* conPath, const int* permutations, int messageLength, int pathLength) override {
    return entry_(message, conPath, permutations, messageLength, pathLength);
  }
  void agreeOutput(const std::string& name, const platform::WritePlace& place) override {
    // The pointers reach into the caller's name and place and last no longer than those objects.
    agree_(name.c_str(), place.target.c_str(), place.folderDevice, place.folderInode);
  }

 private:
  platform::SharedLibrary library_;
  GradixEntry entry_;
  GradixAgreeOutput agree_;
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
  auto agree = library.entry<GradixAgreeOutput>("gradix_agree_output");
  auto word = library.entry<const EngineCallbacks**>("_func_ptr");
  // All three symbols are required: a library without gradix_agree_output counts as NoEntry, with
  // error left empty.
  if (!entry || !agree || !word) {
    result.state = EngineLoad::State::NoEntry;
    return result;
  }
  result.state = EngineLoad::State::Loaded;
  result.engine = std::make_unique<LoadedEngine>(std::move(library), entry, agree, word);
  return result;
}

}  // namespace gradwin::run

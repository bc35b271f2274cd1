#include "models/loess/LoessLibrary.h"

#include <type_traits>

#include "SharedLibrary.h"

namespace models {

namespace {

constexpr const char* kLibraryName = "libloess.so";

struct Loaded {
  platform::SharedLibrary library = platform::SharedLibrary::besideProgram(kLibraryName);
  LoessEntries entries{};
  std::string error;

  Loaded() {
    const auto take = [&](auto& entry, const char* name) {
      entry = library.entry<std::remove_reference_t<decltype(entry)>>(name);
      if (!entry && error.empty())
        error = std::string("Cannot use ") + kLibraryName + " for the loess model: " + library.whyNoEntry(name);
    };
    take(entries.setup, "loess_setup");
    take(entries.fit, "loess");
    take(entries.predict, "predict");
    take(entries.error, "loess_error");
    take(entries.free, "loess_free_mem");
    take(entries.freePrediction, "pred_free_mem");
    take(entries.copy, "CopyLoessStructure");
  }
};

}  // namespace

const LoessEntries* LoessLibrary(std::string& error) {
  static const Loaded loaded;
  error = loaded.error;
  return loaded.error.empty() ? &loaded.entries : nullptr;
}

}  // namespace models

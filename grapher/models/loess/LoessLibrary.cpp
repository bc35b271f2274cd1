/*
 * Looks up the loess library's entry points on first use and hands out one shared table of them,
 * or null with the reason.
 */
#include "models/loess/LoessLibrary.h"

#include "library/LibraryEntries.h"

namespace models {

namespace {

constexpr const char* kLibraryName = "libloess.so";

struct Loaded {
  platform::LibraryEntries library{kLibraryName};
  LoessEntries entries{.setup = library.take<LoessSetupEntry>("loess_setup"),
                       .fit = library.take<LoessEntry>("loess"),
                       .predict = library.take<LoessPredictEntry>("predict"),
                       .error = library.take<LoessErrorEntry>("loess_error"),
                       .free = library.take<LoessFreeEntry>("loess_free_mem"),
                       .freePrediction = library.take<PredFreeEntry>("pred_free_mem"),
                       .copy = library.take<CopyLoessEntry>("CopyLoessStructure")};
  // Members are initialised in declaration order: library must come first for entries to take from
  // it, and error last, after the takes.
  std::string error = library.complete() ? std::string()
                                         : std::string("Cannot use ") + kLibraryName + " for the loess model: " +
                                               library.whyMissing();
};

}  // namespace

const LoessEntries* LoessLibrary(std::string& error) {
  // Built by the first call only: a failed load is not tried again, later calls repeat its
  // message.
  static const Loaded loaded;
  error = loaded.error;
  return loaded.error.empty() ? &loaded.entries : nullptr;
}

}  // namespace models

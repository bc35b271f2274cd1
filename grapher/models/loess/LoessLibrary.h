#pragma once
// The local regression library libloess.so, loaded once from the program's own folder (then
// the system's places) when the first loess model needs it, and kept for the program's life.

#include <string>

#include "loess_api.h"

namespace models {

struct LoessEntries {
  LoessSetupEntry setup;
  LoessEntry fit;
  LoessPredictEntry predict;
  LoessErrorEntry error;
  LoessFreeEntry free;
  PredFreeEntry freePrediction;
  CopyLoessEntry copy;
};

// The library's entries; null, with a message naming the file, when it cannot be loaded or
// lacks an entry.
const LoessEntries* LoessLibrary(std::string& error);

}  // namespace models

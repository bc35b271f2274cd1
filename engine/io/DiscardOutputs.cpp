/*
 * Discards each open output's unpublished text before resetting its stream, because destroying an
 * undiscarded deferred stream commits its file.
 */
#include "io/DiscardOutputs.h"

#include "Engine.h"
#include "io/DeferredFile.h"

namespace engine {

void discardOutputs(Engine& engine) {
  for (OpenedFile* f : {&engine.files.sol, &engine.files.print, &engine.files.specEnv}) {
    if (f->stream) discardFile(*f->stream);
    f->stream.reset();
  }
}

}  // namespace engine

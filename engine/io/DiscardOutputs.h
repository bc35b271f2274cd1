#pragma once
// A run that stopped before its results (Engine::beginResults) wrote no result: its output files
// are dropped, so their earlier files (the last good results) stay whole, not replaced by a
// banner, the dialogue and a partial listing.

namespace engine {

class Engine;

void discardOutputs(Engine& engine);

}  // namespace engine

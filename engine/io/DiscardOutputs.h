#pragma once
// A run that stopped before its analysis began wrote no result: its output files are dropped, so
// their earlier files (the last good results) stay whole, not replaced by a banner and the
// dialogue.

namespace engine {

class Engine;

void discardOutputs(Engine& engine);

}  // namespace engine

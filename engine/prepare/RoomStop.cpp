/*
 * Appends sizesPlace, when it is set, to the reason and ends the run through stopInput.
 */
#include "prepare/RoomStop.h"

#include "Engine.h"
#include "input/InputAbort.h"

namespace engine {

void stopForRoom(Engine& engine, const std::string& reason, int status) {
  const std::string named = engine.sizesPlace.empty() ? reason : reason + " (" + engine.sizesPlace + ")";
  stopInput(engine, " *** ERROR ***\n " + named + "\n", status, named);
}

}  // namespace engine

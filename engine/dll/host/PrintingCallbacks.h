#pragma once
// A callback table that writes each callback to standard error as it arrives. A forward-
// selection step reads its answer from standard input: a number, or RETURN (or the end of
// the input) for the offered default.
#include "EngineCallbacks.h"

namespace gradhost {

const EngineCallbacks& printingCallbacks();

}  // namespace gradhost

/*
 * One process-wide flag carries the mark; taking it also clears it.
 */
#include "Reach.h"

namespace fuzzing {
namespace {

bool reached = false;

}  // namespace

void markReached() { reached = true; }

bool takeReached() {
  const bool was = reached;
  reached = false;
  return was;
}

}  // namespace fuzzing

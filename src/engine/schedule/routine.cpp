/*
 * Drives a chain of nested coroutines from the outermost handle, resuming the innermost unfinished
 * one until it waits.
 */
#include "engine/schedule/routine.h"

namespace Korvane::Gushmore {

const Wait* Routine::Resume(const bool& stopped) {
  while (!stopped && !_handle.done()) {
    Handle current = _handle;
    while (current.promise().inner && !current.promise().inner.done()) current = current.promise().inner;
    current.resume();
    // Without a fresh wait, the loop descends into a new inner routine or returns to its outer.
    if (!current.done() && !current.promise().inner) return &current.promise().wait;
  }
  if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
  return nullptr;
}

}  // namespace Korvane::Gushmore

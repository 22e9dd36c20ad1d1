/*
 * Wraps the delay and the action in a routine that the host runs; both are passed by value, since
 * the routine outlives the call.
 */
#include "core/scheduling/invoke_utils.h"

#include <utility>

namespace Korvane::Gushmore {
namespace {

Routine RunAfter(float delay, Action action) {
  co_await Seconds(delay);
  action();
}

}  // namespace

Job InvokeUtils::Invoke(Component& host, Action action, float delay) {
  return host.StartRoutine(RunAfter(delay, std::move(action)));
}

}  // namespace Korvane::Gushmore

/*
 * Passes work to the main thread through a queue guarded by `_mutex`, which `Update` empties in
 * order of arrival. Plain actions are wrapped in a routine, so both kinds take the same path.
 */
#include "core/scheduling/thread_helper.h"

#include <utility>

namespace Korvane::Gushmore {
namespace {

Routine RunOnce(Action action) {
  action();
  co_return;
}

}  // namespace

GUSHMORE_COMPONENT(ThreadHelper);

void ThreadHelper::Enqueue(Action action) { Enqueue(RunOnce(std::move(action))); }

void ThreadHelper::Enqueue(Routine routine) {
  const std::lock_guard lock(_mutex);
  _executionQueue.push_back(std::move(routine));
}

void ThreadHelper::Update() {
  while (auto routine = TakeNext()) StartRoutine(std::move(*routine));
}

std::optional<Routine> ThreadHelper::TakeNext() {
  // Held just while one routine is taken, so work that `Update` starts can call `Enqueue` without
  // a deadlock.
  const std::lock_guard lock(_mutex);
  if (_executionQueue.empty()) return std::nullopt;
  Routine routine = std::move(_executionQueue.front());
  _executionQueue.pop_front();
  return routine;
}

}  // namespace Korvane::Gushmore

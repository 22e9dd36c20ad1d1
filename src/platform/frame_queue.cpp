/*
 * Callbacks gather under the mutex and are swapped out as one batch, which then runs with the
 * mutex released.
 */
#include "platform/frame_queue.h"

#include <exception>
#include <utility>

#include "engine/base/log.h"

namespace Korvane::Gushmore {

void FrameQueue::Post(std::function<void()> callback) {
  const std::lock_guard lock(_mutex);
  _callbacks.push_back(std::move(callback));
}

void FrameQueue::Pump() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(_mutex);
    // A callback can thus call Post without deadlock; its addition waits for the next Pump.
    due.swap(_callbacks);
  }
  for (const auto& callback : due) {
    try {
      callback();
    } catch (const std::exception& error) {
      Log::Error("A platform callback failed: {}", error.what());
    }
  }
}

}  // namespace Korvane::Gushmore

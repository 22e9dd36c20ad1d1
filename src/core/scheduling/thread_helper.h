#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Runs work on the main thread, in the next frame at the latest. `Enqueue` is safe on any thread; `Context` is not.
class ThreadHelper final : public BootService<ThreadHelper> {
 public:
  void Enqueue(Action action);
  void Enqueue(Routine routine);

 private:
  void Update() override;
  std::optional<Routine> TakeNext();

  std::mutex _mutex;
  std::deque<Routine> _executionQueue;
};

}  // namespace Korvane::Gushmore

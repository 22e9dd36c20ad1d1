#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Korvane::Gushmore {

/// Carries the services' callbacks to the main thread and into a later frame.
class FrameQueue final {
 public:
  /// May be called from any thread.
  void Post(std::function<void()> callback);
  /// Runs what was posted before this call, in order. An exception is logged and the rest still run.
  void Pump();

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _callbacks;
};

}  // namespace Korvane::Gushmore

#pragma once

#include <string_view>

#include "platform/frame_queue.h"
#include "platform/screens/system_screens.h"
#include "platform/store/store.h"

namespace Korvane::Gushmore {

/// A store that is closed, or a sandbox that charges nothing.
class DesktopStore final : public AppStore {
 public:
  DesktopStore(bool sandbox, SystemScreens& screens, FrameQueue& queue)
      : _sandbox(sandbox), _screens(screens), _queue(queue) {}

  /// Reads the setting "store": true for "sandbox". Any value but that and "none" is warned of, and closes the store.
  static bool IsSandbox(std::string_view setting);

  bool IsAvailable() const override { return _sandbox; }
  void Purchase(StoreProduct product, std::function<void(StoreResult)> done) override;

 private:
  bool _sandbox;
  SystemScreens& _screens;
  FrameQueue& _queue;
};

}  // namespace Korvane::Gushmore

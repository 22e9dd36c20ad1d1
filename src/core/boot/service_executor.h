#pragma once

#include <deque>
#include <vector>

#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Sets the boot services up, each inside the completion of the one before.
class ServiceExecutor final : public Tracked {
 public:
  /// The services are put in their fixed start order; one that has no place in it comes last.
  void Run(std::vector<Ref<AbstractService>> services, Action onComponentsInitialized);

 private:
  void PopNextService();

  std::deque<Ref<AbstractService>> _services;
  Action _onComponentsInitialized;
};

}  // namespace Korvane::Gushmore

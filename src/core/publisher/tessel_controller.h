#pragma once

#include <memory>

#include "core/boot/boot_component.h"
#include "core/publisher/tessel_services_controller.h"

namespace Korvane::Gushmore {

/// Starts everything that needs the player's consent: the publisher's services, adverts, analytics and the sign-in.
class TesselController final : public BootComponent<TesselController> {
 public:
  /// Runs on every load of the boot scene. `onComplete` follows once the sign-in has had its time.
  void Initialize(AdsHelper& advertisingManager, Action onComplete);
  /// Empty before `Initialize`, and replaced by each call of it.
  Ref<TesselServicesController> Services() const { return _services.get(); }

 private:
  std::unique_ptr<TesselServicesController> _services;
};

}  // namespace Korvane::Gushmore

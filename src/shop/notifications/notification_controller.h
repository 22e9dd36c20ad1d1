#pragma once

#include "core/boot/boot_component.h"

namespace Korvane::Gushmore {

/// Works out what the player is to be reminded of while away. It must stand before the `NotificationService` on the
/// boot object, so that the reminders are queued by the time the service hears of a lost focus.
class NotificationController final : public BootComponent<NotificationController> {
 public:
  void Init(const Ref<NotificationService>& service);
  /// Queues the reminders, if the player allows them.
  void NotifyAll();
  void RemoveAllNotifications();

 private:
  void OnServicesReady() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  Ref<NotificationService> _service;
};

}  // namespace Korvane::Gushmore

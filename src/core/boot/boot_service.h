#pragma once

#include "core/boot/boot_component.h"

namespace Korvane::Gushmore {

/// A boot component that is set up in its turn, with the saved game open and before its own `Awake`.
class AbstractService : public AbstractBootComponent {
 public:
  /// An override must call `OnComplete`. What it does after that runs once all later services have been set up.
  virtual void Setup() { OnComplete(); }

 protected:
  /// Lets the next service be set up, inside this call.
  static void OnComplete();
};

/// Base of the boot service `T`: `class SoundPlayer final : public BootService<SoundPlayer>`.
template <class T>
using BootService = BootComponent<T, AbstractService>;

}  // namespace Korvane::Gushmore

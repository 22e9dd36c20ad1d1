#pragma once

#include "core/boot/context.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A component of the boot object that the context publishes before any other of them wakes.
class AbstractBootComponent : public Component {
 private:
  friend class GushmoreContext;

  virtual void Publish() = 0;
  /// Called once every boot service has been set up.
  virtual void OnServicesReady() {}
};

/// Base of a boot component `T` that the game reaches through `Context`.
template <class T, class Base = AbstractBootComponent>
class BootComponent : public Base {
 private:
  void Publish() final { Context::Publish(static_cast<T*>(this)); }
};

}  // namespace Korvane::Gushmore

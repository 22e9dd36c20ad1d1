/*
 * Holds a glow that can be switched on and off; Hide keeps the object for a later Show, while
 * Remove destroys it.
 */
#pragma once

#include "engine/render/graphic.h"

namespace Korvane::Gushmore {

/// Two layers of rays that pulse.
class Light final : public Component {
 public:
  void Declare(Fields& fields) override { fields("rays1", _rays1)("rays2", _rays2); }

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void Remove() { Self().Destroy(); }

 private:
  void Start() override;

  Ref<Graphic> _rays1;
  Ref<Graphic> _rays2;
};

}  // namespace Korvane::Gushmore

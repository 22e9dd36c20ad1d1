#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Fades the contents of a banner's panel in, the first time that it shows in a scene.
class AnimationTaskShow final : public Component {
 public:
  void Declare(Fields& fields) override { fields("parts", _parts); }

 private:
  void Start() override;

  std::vector<Ref<Object>> _parts;
};

}  // namespace Korvane::Gushmore

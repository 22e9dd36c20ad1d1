#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Lets its object spring up to its size when it first appears.
class PopIn final : public Component {
 public:
  void Declare(Fields& fields) override { fields("from", _from)("seconds", _seconds); }

 private:
  void Start() override;

  float _from = 0.85F;
  float _seconds = 0.2F;
};

}  // namespace Korvane::Gushmore

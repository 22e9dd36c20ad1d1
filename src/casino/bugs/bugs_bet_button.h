#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Asks for a bet on one beetle of the race above it.
class BugsBetButton final : public Component {
 public:
  void Declare(Fields& fields) override { fields("id", _id); }

 private:
  void Start() override;
  void OnButtonClicked();

  int _id = 0;
};

}  // namespace Korvane::Gushmore

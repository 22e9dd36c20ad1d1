#pragma once

#include "engine/scene/component.h"
#include "tutorial/model/skin_type.h"

namespace Korvane::Gushmore {

/// A tutorial character's own figure in their place, which steps out of sight while they speak as the tutor.
class CharacterInScene final : public Component {
 public:
  void Declare(Fields& fields) override { fields("type", _type); }

  SkinType Type() const { return _type; }
  /// Counted, as a second telling may arrive before the first has gone.
  void StepAside();
  void StepBack();

 private:
  SkinType _type = SkinType::NONE;
  int _tellings = 0;
};

}  // namespace Korvane::Gushmore

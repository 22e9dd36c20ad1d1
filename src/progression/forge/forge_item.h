#pragma once

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_type.h"

namespace Korvane::Gushmore {

class Image;

/// The finished part, which waits on the anvil for a tap.
class ForgeItem final : public Component {
 public:
  Event<> OnItemPickUp;

  void Declare(Fields& fields) override;
  void Setup(ConstructorType constructor, ConstructorPartType part, const Sprite& sprite);

 private:
  void Start() override;
  void PickUp();

  Ref<Image> _itemView;
  ConstructorType _constructor{};
  ConstructorPartType _constructorPart{};
};

}  // namespace Korvane::Gushmore

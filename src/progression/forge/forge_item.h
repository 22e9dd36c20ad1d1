#pragma once

#include "engine/base/event.h"
#include "progression/constructor/constructor_item.h"

namespace Korvane::Gushmore {

class Image;

/// The finished part, which waits on the anvil for a tap.
class ForgeItem final : public ConstructorItem {
 public:
  Event<> OnItemPickUp;

  void Declare(Fields& fields) override;
  void Setup(ConstructorType constructor, ConstructorPartType part, const Sprite& sprite);

 private:
  void Start() override;
  void PickUp();

  Ref<Image> _itemView;
};

}  // namespace Korvane::Gushmore

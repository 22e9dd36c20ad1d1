/*
 * Carries the identity and picture of one part, which a derived class sets and ItemDialog::Setup
 * reads to grant it.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_type.h"

namespace Korvane::Gushmore {

/// A constructor's part that lies in a scene.
class ConstructorItem : public Component {
 public:
  ConstructorType Constructor() const { return _constructor; }
  ConstructorPartType ItemType() const { return _itemType; }
  const Sprite& PartSprite() const { return _partSprite; }

 protected:
  // Until a derived class calls this, the getters return zero enum values, which do not mark the
  // part as unset.
  void SetPart(ConstructorType constructor, ConstructorPartType part, const Sprite& sprite) {
    _constructor = constructor;
    _itemType = part;
    _partSprite = sprite;
  }

 private:
  ConstructorType _constructor{};
  ConstructorPartType _itemType{};
  Sprite _partSprite;
};

}  // namespace Korvane::Gushmore

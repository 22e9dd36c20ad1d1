#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_place.h"
#include "progression/constructor/constructor_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class ConstructorItem;
class ConstructorItemViewSetup;
class ExistingItemView;
class Image;
class NewItemView;

/// Hands over a constructor part: a new one is saved and flies into its place, a duplicate pays a ruby.
class ItemDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  /// This is the grant: nothing is lost however the dialog goes.
  void Setup(ConstructorType consType, ConstructorPartType partType, const Sprite& sprite, ConstructorPlace place);
  void Setup(const ConstructorItem& item, ConstructorPlace place);
  void Hide() override;

 private:
  void Start() override;
  void ShowPart(const Sprite& sprite);
  void PlayAnimation();
  Vec2 WayPointTo(const Object& slot) const;

  Ref<NewItemView> _newItemView;
  Ref<ExistingItemView> _existingItemView;
  Ref<Text> _elementType;
  Ref<Image> _part;
  /// For a slot to the left of the part, and for one to its right.
  std::vector<Ref<Object>> _partMiddlePoint;
  Ref<ConstructorItemViewSetup> _constructorItemViewSetup;
  Ref<Button> _apply;
  Ref<Button> _skip;
  int _partIndex = 0;
  Action _payRuby;
};

}  // namespace Korvane::Gushmore

#pragma once

#include <utility>

#include "engine/content/template.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// A present under the tree. Its first touch sends toys flying to their counter.
class ChristmasGift final : public Component, public IPointerDownHandler {
 public:
  void Declare(Fields& fields) override { fields("toy", _toy)("glow", _glow); }

  void Setup(Action onClick) { _onClick = std::move(onClick); }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void SpawnToy();

  Template _toy;
  /// Fades with the gift; may be empty.
  Ref<SpriteRenderer> _glow;
  Action _onClick;
  bool _clicked = false;
};

}  // namespace Korvane::Gushmore

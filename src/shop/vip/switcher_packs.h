#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "shop/vip/pack_info.h"

namespace Korvane::Gushmore {

class Button;
class Image;
class Text;

/// Goes round the kits with a sideways swipe or a tap on an arrow.
class SwitcherPacks final : public Component, public IDragHandler {
 public:
  void Declare(Fields& fields) override;
  const PackInfo& Pack() const { return kPacks.at(_index); }

 private:
  void Start() override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void Turn(bool isLeftward);
  void ShowPack();
  void SlideIn(float fromX);

  Ref<Button> _info;
  Ref<Button> _previous;
  Ref<Button> _next;
  std::vector<Ref<Object>> _indicates;
  /// Carries the title and the picture.
  Ref<Object> _slide;
  Ref<Text> _title;
  Ref<Image> _picture;
  float _defaultShift = 700;

  std::size_t _index = 0;
  float _restX = 0;
};

}  // namespace Korvane::Gushmore

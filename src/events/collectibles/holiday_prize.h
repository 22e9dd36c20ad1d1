#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite_renderer.h"
#include "events/holidays/holiday_type.h"

namespace Korvane::Gushmore {

/// A holiday's prize in the scene, which answers its first tap only.
class HolidayPrize final : public Component, public IPointerClickHandler {
 public:
  void Declare(Fields& fields) override { fields("renderer", _renderer); }

  void Setup(HolidayType holidayType, const Sprite& sprite, Action onClick);
  HolidayType GetHolidayType() const { return _holidayType; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<SpriteRenderer> _renderer;
  HolidayType _holidayType = HolidayType::NONE;
  Action _onClick;
  bool _clicked = false;
};

}  // namespace Korvane::Gushmore

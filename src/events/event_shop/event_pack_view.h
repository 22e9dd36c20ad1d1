#pragma once

#include "engine/text/text.h"
#include "events/event_shop/event_pack.h"

namespace Korvane::Gushmore {

/// The three amounts on a row of the event's shop.
class EventPackView final : public Component {
 public:
  void Declare(Fields& fields) override { fields("diamonds", _diamonds)("hours", _hours)("skips", _skips); }

  void Show(const EventPack& pack);

 private:
  Ref<Text> _diamonds;
  Ref<Text> _hours;
  Ref<Text> _skips;
};

}  // namespace Korvane::Gushmore

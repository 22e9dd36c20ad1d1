#pragma once

#include "engine/scene/component.h"
#include "extraction/containers/container_type.h"

namespace Korvane::Gushmore {

class Image;
class Text;
struct StatisticsColors;

/// A row of the statistics: one container's capacity, speed and fill level.
class LocationInfo final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Where the drop's holder stands when the bar is full; call before the first refresh.
  void RememberTearPlace();
  void Refresh(const StatisticsColors& colors);

 private:
  void ShowClosed(const StatisticsColors& colors);

  ContainerType _type = ContainerType::NONE;
  Ref<Image> _icon;
  Ref<Image> _bar;
  Ref<Image> _oilTear;
  Ref<Text> _capacityText;
  Ref<Text> _speedText;
  Ref<Text> _collectedPercent;
  /// How far the drop travels between empty and full.
  float _tearMoveDist = 0;
  Vec2 _tearPlace;
};

}  // namespace Korvane::Gushmore

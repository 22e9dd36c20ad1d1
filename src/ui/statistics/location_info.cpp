/*
 * Draws one container's row from its current figures each time `Refresh` is called. The fill level
 * drives the bar, the drop's place, the percentage and its colour. A container that is closed or
 * has no capacity gets grey pictures and marks in place of figures.
 */
#include "ui/statistics/location_info.h"

#include <algorithm>
#include <cmath>

#include "core/text/text_utils.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "extraction/containers/container_utils.h"
#include "locations/table/location_utils.h"
#include "ui/statistics/statistics_colors.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kLowFill = 0.3F;

}  // namespace

GUSHMORE_COMPONENT(LocationInfo);

void LocationInfo::Declare(Fields& fields) {
  fields("type", _type)("icon", _icon)("bar", _bar)("oilTear", _oilTear)("tearMoveDist", _tearMoveDist);
  fields("capacityText", _capacityText)("speedText", _speedText)("collectedPercent", _collectedPercent);
}

// Kept apart because `Refresh` moves the holder: measuring from its current place would add up the
// shifts from call to call.
void LocationInfo::RememberTearPlace() { _tearPlace = _oilTear->GetObject()->Parent()->LocalPosition(); }

void LocationInfo::Refresh(const StatisticsColors& colors) {
  const double capacity = std::trunc(ContainerUtils::GetVolumeBonus(_type) *
                                     static_cast<double>(ContainerUtils::GetContainerVolume(_type)));
  // The divisor is at least 1, so a capacity of zero does not divide by zero.
  const auto fill =
      static_cast<float>(static_cast<double>(ContainerUtils::GetContainerFilling(_type)) / std::max(capacity, 1.0));
  _bar->SetFillAmount(Clamp01(fill));
  const Ref<Object> tearHolder = _oilTear->GetObject()->Parent();
  // With a remembered x of 100, a distance of 80 and a quarter fill, the holder stands at 100 -
  // 0.75 * 80 = 40. Its y is left alone.
  tearHolder->SetLocalPosition({_tearPlace.x - (1 - Clamp01(fill)) * _tearMoveDist, tearHolder->LocalPosition().y});

  // Capacity is tested first, so the location is looked up only for a container that can hold
  // something.
  if (capacity == 0 || !LocationUtils::IsOpened(*LocationsContainer::Get(_type))) {
    ShowClosed(colors);
    return;
  }
  _oilTear->SetFillAmount(0);
  const double speed =
      ContainerUtils::GetExtractionBonus(_type) * static_cast<double>(ContainerUtils::GetContainerExtraction(_type));
  _capacityText->SetText(TextUtils::FormatShort(capacity));
  _speedText->SetText(TextUtils::FormatShort(std::trunc(speed)));
  _collectedPercent->SetText(Format("{}%", Saturate(fill * 100)));
  // `fill` is not clamped here. Below 0.3 is red, from there to just under 1 is yellow, and a full
  // or overfull container is green.
  _collectedPercent->SetColor(fill < kLowFill ? colors.red : fill < 1 ? colors.yellow : colors.green);
}

void LocationInfo::ShowClosed(const StatisticsColors& colors) {
  for (const Ref<Image>& image : {_icon, _bar, _oilTear}) image->SetGreyscale(1);
  for (const Ref<Text>& text : {_capacityText, _speedText, _collectedPercent}) {
    text->SetText(StatisticsColors::kClosedMark);
    text->SetColor(colors.gray);
  }
}

}  // namespace Korvane::Gushmore

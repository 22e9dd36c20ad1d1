/*
 * Decides on start whether a location's tree offers a gift, first by the season and then by a
 * saved due time. Taking the gift comes back through OnCollectGift, which saves a time 5 to 19
 * hours ahead. Nothing here polls, so a gift that falls due later waits for the next CheckGift.
 */
#include "engine/base/random.h"
#include "events/christmas/christmas_gift.h"
#include "events/christmas/christmas_utils.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

/// A location's tree, under which a new gift appears some hours after the last was taken.
class ChristmasTree final : public Component {
 public:
  void Declare(Fields& fields) override { fields("gift", _gift); }

  void CheckGift() {
    if (!ChristmasUtils::GetGiftAvailable(_locationType)) return _gift->SetActive(false);
    _gift->Setup({this, &ChristmasTree::OnCollectGift});
  }

  void OnCollectGift() {
    const int hours = Random::Range(kFewestHours, kMostHours + 1);
    ChristmasUtils::SetGiftTime(Clock::UtcTicks() + hours * kTicksPerHour, _locationType);
  }

 private:
  static constexpr int kFewestHours = 5;
  static constexpr int kMostHours = 19;

  void Start() override {
    if (!ChristmasUtils::IsActiveChristmas()) return SetActive(false);
    // Set before CheckGift, which looks up the due time by location.
    _locationType = CurrentLocation();
    CheckGift();
  }

  Ref<ChristmasGift> _gift;
  LocationType _locationType = LocationType::NONE;
};

GUSHMORE_COMPONENT(ChristmasTree);

}  // namespace Korvane::Gushmore

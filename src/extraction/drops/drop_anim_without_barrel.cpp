/*
 * Spawns a drip every two seconds while the `BARREL_BARREL` upgrade count is zero, then destroys
 * its own object; each drip animates and removes itself.
 */
#include "engine/animation/tween.h"
#include "engine/content/template.h"
#include "extraction/upgrades/location_upgrade_utils.h"

namespace Korvane::Gushmore {

/// Lets the spout drip onto the ground until the home barrel stands under it.
class DropAnimWithoutBarrel final : public Component {
 public:
  void Declare(Fields& fields) override { fields("drip", _drip); }

 private:
  static constexpr float kGround = -4.4F;

  void Start() override { StartRoutine(DripRegularly()); }

  Routine DripRegularly() {
    while (LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::BARREL_BARREL) <= 0) {
      Drip();
      co_await Seconds(2);
    }
    // With the upgrade already owned at `Start`, the loop body never runs and the object goes
    // without a single drip.
    Self().Destroy();
  }

  void Drip() {
    const Ref<Object> drip = _drip.Instantiate(this);
    const Ref<Object> picture = drip->Children().at(0);
    // The appended steps end at 0.8 s, and the inserted ones start at fixed times. The fall takes
    // 2 to 2.4 s and the fade ends last, at 2.8 s, so a drip outlives the two-second wait and
    // overlaps the next one.
    Tween::Sequence(drip)
        .Append(Tween::Scale(picture, 1, 0.45F).Ease(Ease::InSine))
        .Append(Tween::Scale(picture, 1.1F, 0.35F).Ease(Ease::InSine))
        .Insert(0.8F, Tween::Scale(picture, {0.8F, 1.1F}, 1.5F).Ease(Ease::InSine))
        .Insert(0.8F, Tween::MoveY(picture, picture->Position().y - 0.25F, 1.2F).Ease(Ease::InSine))
        .Insert(2, Tween::MoveY(picture, kGround, 0.4F).Ease(Ease::InSine))
        .Insert(2, Tween::Fade(picture, 0, 0.8F))
        .Insert(2.4F, Tween::Scale(picture, {1.2F, 0.3F}, 0.1F).Ease(Ease::InSine))
        .OnComplete(drip, &Object::Destroy);
  }

  Template _drip;
};

GUSHMORE_COMPONENT(DropAnimWithoutBarrel);

}  // namespace Korvane::Gushmore

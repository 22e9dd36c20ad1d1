/*
 * Polls once a second whether a rewarded video is ready and dresses the button to match. Enabling
 * the component starts the Watch routine and disabling it stops the job; each round hands its
 * answer to Refresh.
 */
#include "core/adverts/ads_view_controller.h"

#include "core/adverts/ads_helper.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kUnavailableAlpha = 0.75F;

}  // namespace

GUSHMORE_COMPONENT(AdsViewController);

void AdsViewController::Declare(Fields& fields) {
  fields("loadingEffect", _loadingEffect)("text", _text)("buttonImage", _buttonImage);
  fields("adImage", _adImage)("bonusType", _bonusType);
}

void AdsViewController::OnEnable() { _watch = StartRoutine(Watch()); }

Routine AdsViewController::Watch() {
  for (;;) {
    // The helper is looked up anew in each round, and a missing one counts as no video. Refreshing
    // before the first wait makes the button right as soon as it is enabled.
    const auto adverts = Context::Find<AdsHelper>();
    Refresh(adverts && adverts->HasVideo());
    co_await Seconds(1);
  }
}

void AdsViewController::Refresh(bool available) {
  if (_loadingEffect) _loadingEffect->SetActive(!available);
  if (const auto image = Get<Image>()) image->SetEnabled(available);
  if (const auto renderer = Get<SpriteRenderer>()) renderer->SetEnabled(available);
  if (_text) _text->SetEnabled(available);
  if (_buttonImage) _buttonImage->SetAlpha(available ? 1 : kUnavailableAlpha);

  const bool isMultiplier = _bonusType == Bonuses::X2 || _bonusType == Bonuses::X3;
  const bool isBonusRunning = isMultiplier && BonusesUtils::GetTimeLeft(_bonusType) > 0;
  // While an X2 or X3 bonus has time left, the picture's alpha is left as it is; otherwise it is
  // put back to opaque.
  if (_adImage && !isBonusRunning) _adImage->SetAlpha(1);
}

}  // namespace Korvane::Gushmore

/*
 * A button that advertises a randomly chosen game and opens its Google Play page when clicked.
 * Start and each ADS_READY message run Show, which picks a game, fades its picture in and then
 * hands over to Pulse. _shown holds the pick, so that a click opens the game on screen.
 */
#include <optional>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/widgets/image.h"
#include "platform/links/links.h"
#include "platform/platform.h"
#include "shop/cross_promo/ads_json_request.h"
#include "ui/buttons/sprite_button.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kFadeInSeconds = 5;
constexpr float kPulseDelaySeconds = 0.75F;
constexpr float kPulseSeconds = 1.5F;
constexpr float kPulseAlpha = 0.2F;

}  // namespace

/// Shows one of our other games and opens its store page. With none to show, its button is hidden.
class OurAdsButtonController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("button", _button)("picture", _picture); }

 private:
  void OnEnable() override { Messenger::AddListener(MessengerKeys::ADS_READY, this, &OurAdsButtonController::Show); }
  void OnDisable() override { Messenger::RemoveListeners(this); }

  void Start() override {
    // Show does not reset the alpha, so the picture is made transparent here, before the first
    // fade.
    _picture->SetAlpha(0);
    Show();
    // Added here and not in OnEnable, which would add it again at each enabling.
    _button->OnClick.Add(this, &OurAdsButtonController::OpenStorePage);
  }

  void Show() {
    const auto feed = Context::Find<AdsJSONRequest>();
    // The feed service may be absent, which counts as having no game. The pick is a copy, so later
    // changes to the list do not affect it.
    _shown = feed ? feed->Items().RandomActiveGameAdsData() : std::nullopt;
    // An earlier fade or endless pulse would otherwise keep changing the same picture, even when
    // no game is left to show.
    _fading.Kill();
    _button->SetActive(_shown.has_value());
    if (!_shown) return;
    _picture->SetSprite(_shown->sprite);
    _fading = Tween::Fade(_picture, 1, kFadeInSeconds).OnComplete(this, &OurAdsButtonController::Pulse);
  }

  void Pulse() {
    // Starts from the full alpha that the fade reached and swings between 1 and 0.2 until Show
    // kills it.
    _fading = Tween::Fade(_picture, kPulseAlpha, kPulseSeconds)
                  .Delay(kPulseDelaySeconds)
                  .Loops(Tween::kForever, LoopType::Yoyo);
  }

  void OpenStorePage() {
    if (!_shown) return;
    Context::Analytics().SendEvent(AmplitudeEventsKeys::cross_promo_click,
                                   {{AmplitudeParameter::game, _shown->game.gameName}});
    Platform::Links().Open(_shown->game.googlePlayURL);
  }

  Ref<SpriteButton> _button;
  Ref<Image> _picture;
  std::optional<InGameAdsItem> _shown;
  Tween _fading;
};

GUSHMORE_COMPONENT(OurAdsButtonController);

}  // namespace Korvane::Gushmore

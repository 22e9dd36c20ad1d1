/*
 * Shows the bought levels of one strip and sells the next. Awake loads the saved level, Start
 * shows the objects below it, and a click leads to the subclass's Purchase, which pays and calls
 * BuildNextLevel; that uses the subclass's Reveal for the object's entrance. The level doubles as
 * the index of the next object.
 */
#include "locations/city/city_strip.h"

#include <array>
#include <utility>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "locations/city/city_balance.h"
#include "ui/kit/icons.h"
#include "ui/kit/price_button.h"
#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDropHeight = 6;
constexpr float kDropSeconds = 0.4F;
constexpr float kEffectScale = 0.5F;
constexpr float kEffectSeconds = 2;

MessengerKeys UpgradeMessage(CityUpgradeType type) {
  using enum MessengerKeys;
  // The messages stand in the order of the enumerators; the boats announce the villa.
  return std::array{CITY_UPGRADED, VILLA_UPGRADED, FARM_UPGRADED}.at(static_cast<int>(type));
}

}  // namespace

void CityStrip::Declare(Fields& fields) {
  fields("levels", _levels)("tab", _tab)("upgradeButton", _upgradeButton)("upgradePrice", _upgradePrice);
  fields("upgradeLvlTextInLine", _upgradeLvlTextInLine)("effect", _effect);
  fields("regularPriceColor", _regularPriceColor)("notEnoughtMoneyColor", _notEnoughtMoneyColor);
}

void CityStrip::Awake() {
  _objects = _levels->Children();
  CityBalance::UpgradeLevel(_type) = CityBalance::GetSavedLevel(_type);
}

void CityStrip::OnEnable() {
  Messenger::AddListener(CounterManager::GetCounterMessage(_currency), this, &CityStrip::UpdatePriceView);
}

void CityStrip::OnDisable() { Messenger::RemoveListeners(this); }

void CityStrip::Start() {
  for (int index = 0; index < std::ssize(_objects); ++index) _objects[index]->SetActive(index < Level());
  _upgradeButton->GetButton().OnClick.Add(this, [this] {
    _tab->SetIsOn(true);
    if (!IsComplete()) Purchase();
  });
  UpdatePriceView();
}

int CityStrip::Level() const { return CityBalance::UpgradeLevel(_type); }
double CityStrip::Price() const { return CityBalance::GetUpgradePrice(_type); }
double CityStrip::Balance() const { return Context::Wallet().GetCounterValue(_currency); }
// The level can exceed the number of objects, since rubies spent on the island raise the boats'
// level without regard to it.
bool CityStrip::IsComplete() const { return Level() >= std::ssize(_objects); }

void CityStrip::UpdatePriceView() {
  const bool affordable = !IsComplete() && Price() <= Balance();
  if (IsComplete()) {
    _upgradeButton->SetPrice(Sprite(), "MAX");
    _upgradeLvlTextInLine->SetText("");
  } else {
    _upgradeButton->SetPrice(Icons::Of(_currency), TextUtils::FormatShort(Price()));
    _upgradeLvlTextInLine->SetText("LVL {0}", Level());
  }
  _upgradeButton->SetAffordable(affordable);
  // The button stays clickable when the price is too high, so Purchase must check the balance
  // itself.
  _upgradeButton->GetButton().SetInteractable(!IsComplete());
  _upgradePrice->SetColor(affordable ? _regularPriceColor : _notEnoughtMoneyColor);
}

void CityStrip::BuildNextLevel() {
  // Reveal needs the old level: at level 4 it brings in the object with index 4, the fifth, and
  // then 5 is saved. The message and the price view follow last, so that they find the new level.
  Reveal(Level());
  CityBalance::SetSavedLevel(_type, ++CityBalance::UpgradeLevel(_type));
  Messenger::Broadcast(UpgradeMessage(_type));
  UpdatePriceView();
}

void CityStrip::Drop(const Ref<Object>& object, Action onLanded) {
  // The resting place is read before the object is raised. A second drop during the fall would
  // take a point in mid-air for it.
  const Vec2 place = object->LocalPosition();
  object->SetLocalPosition(place + Vec2{0, kDropHeight});
  object->SetActive(true);
  Tween::LocalMoveY(object, place.y, kDropSeconds)
      .Ease(Ease::Linear)
      .OnComplete(this, [this, object, onLanded = std::move(onLanded)] {
        PlayEffect(object);
        onLanded();
      });
}

void CityStrip::PlayEffect(const Ref<Object>& object) {
  const Ref<Object> picture = object->GetInChildren<SpriteRenderer>(Search::All)->GetObject();
  const Ref<Object> effect = _effect.Instantiate(picture);
  effect->SetScale(picture->Scale() * kEffectScale);
  Invoke(kEffectSeconds, [effect] { effect->Destroy(); });
}

}  // namespace Korvane::Gushmore

/*
 * Carries a prize from its place by the pump to its grant. SetPrize fixes the kind and, for a
 * chest, the grade. A tap stores the debt in `_grant`, starts the flight and has the same `_grant`
 * run on arrival, so the animation decides only when the prize is paid. Leave works on the same
 * state: it runs `_grant` early for a prize in flight, and otherwise adds the prize to the saved
 * counts, from which a later tap takes it back.
 */
#include "casino/pump_prizes/pump_prize.h"

#include "casino/chests/chest_utils.h"
#include "casino/prizes/percent_roll.h"
#include "casino/pump_prizes/forgotten_prizes.h"
#include "core/audio/play_sound.h"
#include "core/messaging/messenger.h"
#include "core/rewards/owed_rewards.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/effects/pulse.h"

namespace Korvane::Gushmore {
namespace {

/// Where a prize flies while the top panel does not show its place yet.
constexpr Vec2 kTopOfScreen{0, 6};

// A picked-up chest grows as it lifts off, then takes its way to the top panel rocking.
constexpr float kLiftHeight = 0.5F;
constexpr float kLiftSeconds = 0.9F;
constexpr float kGrowSeconds = 0.25F;
// The way starts once the chest has grown, so it ends at 0.25 + 0.7 = 0.95 seconds. That has to
// stay later than the lift (0.9) and the rocking (0.25 + 0.6 = 0.85), because the grant follows
// the end of the way.
constexpr float kWaySeconds = 0.7F;
constexpr float kRockDegrees = 0.2F;
constexpr float kRockSeconds = 0.6F;
/// A flying prize ends this small, on its place in the top panel.
constexpr float kArrivalScale = 0.5F;
/// Over whatever else shares the prize's layer while it flies.
constexpr int kFlightOrder = 1;
constexpr int kFlightPictureOrder = 20;

// Without a given type the grade is drawn: a roll of 0 to 60 is bronze, 61 to 90 silver and 91 to
// 100 gold, so 61, 30 and 10 of the 101 outcomes. A given type other than bronze or silver counts
// as gold.
ChestType GradeOf(PrizeType caseType) {
  if (caseType == PrizeType::NONE) {
    const int roll = RollPercent();
    return roll <= 60 ? ChestType::BRONZE : roll <= 90 ? ChestType::SILVER : ChestType::GOLD;
  }
  if (caseType == PrizeType::CaseBronze) return ChestType::BRONZE;
  return caseType == PrizeType::CaseSilver ? ChestType::SILVER : ChestType::GOLD;
}

Vec2 PlaceOf(std::string_view tag) {
  const Ref<Object> target = Scenes::FindTagged(tag);
  return target ? target->Position() : kTopOfScreen;
}

/// Where the prize must fly for its picture, which stands above the prize's own place, to end on the tagged place.
Vec2 PictureOn(std::string_view tag, const Object& picture) {
  // The picture's offset shrinks with the prize. A picture 1 unit above the prize ends 0.5 above
  // it, so the prize has to aim 0.5 below the tagged place.
  return PlaceOf(tag) - picture.LocalPosition() * kArrivalScale;
}

}  // namespace

GUSHMORE_COMPONENT(PumpPrize);

void PumpPrize::Declare(Fields& fields) {
  fields("icon", _icon)("effect", _effect)("hand", _hand)("rubySprite", _rubySprite);
  fields("bronzeCaseSprite", _bronzeCaseSprite)("silverCaseSprite", _silverCaseSprite)("goldCaseSprite",
                                                                                       _goldCaseSprite);
}

void PumpPrize::Start() {
  Dialogs().AddCountChangeListener({this, &PumpPrize::OnDialogCountChanged});
  // A dialog may be open already, so the layer is set once by hand. Only a count above 0 matters,
  // so 1 stands for any number of dialogs.
  OnDialogCountChanged(Dialogs().HasActiveDialog() ? 1 : 0);
}

void PumpPrize::OnDialogCountChanged(int count) {
  // The order is carried over from the object's own sorting, which must exist, since `value()`
  // fails on an empty one.
  Self().SetSorting(Sorting{count > 0 ? SortingLayer::Default : SortingLayer::UI, Self().OwnSorting().value().order});
}

void PumpPrize::SetPrize(PrizeType type, PrizeType caseType) {
  _type = type;
  if (type == PrizeType::Ruby) _icon->SetSprite(_rubySprite);
  if (type != PrizeType::Case) return;
  _chestType = GradeOf(caseType);
  _icon->SetSprite(_chestType == ChestType::BRONZE   ? _bronzeCaseSprite
                   : _chestType == ChestType::SILVER ? _silverCaseSprite
                                                     : _goldCaseSprite);
}

// Names a chest by its drawn grade, so that it is saved under that grade's key and does not get a
// new draw when it returns.
PrizeType PumpPrize::GetType() const {
  if (_type == PrizeType::Ruby) return PrizeType::Ruby;
  if (_chestType == ChestType::BRONZE) return PrizeType::CaseBronze;
  return _chestType == ChestType::SILVER ? PrizeType::CaseSilver : PrizeType::CaseGold;
}

void PumpPrize::SetAura() {
  _effect->SetActive(true);
  _effect->SetScale(0);
  // The endless pulse between 1 and 1.2 may start only when the growth from 0 is done, or two
  // tweens would fight over the scale.
  Tween::Scale(_effect, 1, 0.5F).OnComplete(this, [this] {
    Tween::Scale(_effect, 1.2F, 0.5F).Loops(Tween::kForever, LoopType::Yoyo);
  });
}

void PumpPrize::SetUnsetAura() {
  // The pulse repeats forever and has to be killed explicitly.
  Tween::KillAll(_effect);
  _effect->SetActive(false);
}

void PumpPrize::ShowHand() {
  if (_hand) _hand->SetClickHand();
}

void PumpPrize::Leave() {
  // A set `_grant` means that the prize was picked up and must not be saved as well. `_forgotten`
  // keeps a repeated call from counting a lying prize twice.
  if (_grant) {
    _grant();
  } else if (!_forgotten) {
    _forgotten = true;
    ForgottenPrizes::Append(GetType(), 1);
  }
}

void PumpPrize::OnPointerDown(const PointerEvent&) {
  PlaySound("item_pick_pump", 0.1F);
  // A second tap during the flight would owe the prize again.
  CanClick = false;
  Self().SetTouchable(false);
  SetUnsetAura();
  if (_hand) _hand->Hide();
  // Takes back what Leave saved, or the prize would be granted now and dropped once more on the
  // next visit.
  if (_forgotten) ForgottenPrizes::Append(GetType(), -1);
  _forgotten = false;
  // It can be caught before it has landed.
  Tween::KillAll(GetObject());
  if (_type == PrizeType::Ruby) {
    FlyRuby();
  } else {
    FlyChest();
  }
}

void PumpPrize::FlyChest() {
  // Copies the grade instead of capturing `this`, because the object is destroyed when the flight
  // ends.
  _grant = OwedRewards::Owe([grade = _chestType] { ChestUtils::AddChests(grade, 1); });
  Self().SetSorting(Sorting{Self().OwnSorting().value().layer, kFlightOrder});
  _icon->GetObject()->SetSorting(Sorting{.order = kFlightPictureOrder, .inheritsLayer = true});
  Messenger::Broadcast(MessengerKeys::CASE_PICKED);
  std::vector<Vec2> way;
  // The scatter of at most 0.25 keeps the heights rising: the closest that the first two points
  // can come is 0.25 and 0.75.
  for (const float height : {0.0F, 1.0F, 2.0F})
    way.push_back({Random::Range(-0.15F, 0.15F), height + Random::Range(-0.25F, 0.25F)});
  way.push_back(PictureOn("chestTarget", *_icon->GetObject()));
  // The way is taken from where the lift has got to, and overrides it from then on.
  Tween::Sequence(this)
      .Insert(0, Tween::MoveY(this, Self().Position().y + kLiftHeight, kLiftSeconds).Ease(Ease::InSine))
      .Insert(0, Tween::Scale(this, 1.25F, kGrowSeconds).Ease(Ease::OutCubic))
      .Insert(kGrowSeconds, Tween::Path(this, way, kWaySeconds))
      .Insert(kGrowSeconds, Tween::ShakeRotation(this, kRockDegrees, kRockSeconds))
      .Insert(kGrowSeconds, Tween::Scale(this, kArrivalScale, 0.35F))
      // The way ends last.
      .AppendCallback(_grant)
      .AppendInterval(0.2F)
      .OnComplete(GetObject(), &Object::Destroy);
}

void PumpPrize::FlyRuby() {
  _grant = OwedRewards::Owe([] { Context::Wallet().AppendCounterValue(CounterType::RUBIES, 1, 0.1F, "home_pump"); });
  const std::vector<Vec2> way{{Random::Range(-2.0F, 2.0F), 0}, PictureOn("RubiesTarget", *_icon->GetObject())};
  const auto arrive = [this] {
    _grant();
    PulseTarget(Scenes::FindTagged("diamondTarget"), 0.08F);
    PulseTarget(Scenes::FindTagged("RubiesTarget"));
  };
  // The two growth steps take 0.4 and 0.2 seconds, so the path runs from 0.6 to 1.2 and the ruby
  // is granted at its end, just as the fade finishes. The shrinking inserted at 0.6 lasts until
  // 1.4, and only then is the object destroyed.
  Tween::Sequence(this)
      .Append(Tween::Scale(this, 2.2F, 0.4F))
      .AppendCallback({this, [this] { Dialogs().RemoveCountChangeListener(this); }})
      .Append(Tween::Scale(this, 2, 0.2F))
      .Append(Tween::Path(this, way, 0.6F, PathType::CatmullRom).Ease(Ease::InQuad))
      .AppendCallback({this, arrive})
      .Insert(0.6F, Tween::Scale(this, kArrivalScale, 0.8F))
      .Insert(1.1F, Tween::Fade(_icon->GetObject(), 0, 0.1F))
      .OnComplete(GetObject(), &Object::Destroy);
}

}  // namespace Korvane::Gushmore

/*
 * Decides when a pump's drop brings a ruby or a chest, and throws the prize onto the ground.
 * CheckDropPrizes handles the scripted first chest, then makes independent rolls for a ruby and a
 * chest. CreatePrize places the prize at the spout, and a toss function animates it, makes it
 * clickable on the way and runs the landing action, which may show a hint hand. Progress such as
 * the first chest is kept in the saved data, while HintOncePerDevice uses the preferences.
 */
#include <algorithm>

#include "casino/chests/chest_utils.h"
#include "casino/pump_prizes/pump_prize.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "engine/base/preferences.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machines/machine_utils.h"
#include "locations/table/location_utils.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kChestPrizesCount = "chest_prize_count";
// The single number that wins a ruby; a machine whose diamondMaxRandom is below it could not roll
// one.
constexpr int kRubyNumber = 42;
constexpr int kChestChances = 3;

/// The stretches right of the pump where rubies and chests land. Where a ruby and a chest lie together, each keeps to
/// the end of its stretch away from the other, so that neither hides the other or its hand.
struct Stretch {
  float min;
  float max;
};
constexpr Stretch kRubyGround{2, 3};
constexpr float kRubyGroundY = -5;
// Overlaps the ruby's stretch between 2 and 2.5, so a random spot for both could put them on top
// of each other.
constexpr Stretch kChestGround{2, 2.5F};
constexpr float kChestGroundY = -4.5F;

bool IsRuby(const PumpPrize& prize) { return prize.GetType() == PrizeType::Ruby; }

/// Whether a prize of the other kind lies by the pump or is on its way down.
bool SharesTheGround(const PumpPrize& prize) {
  // A prize does not match itself here, because only the other kind counts.
  return std::ranges::any_of(Scenes::FindAll<PumpPrize>(), [&](const Ref<PumpPrize>& other) {
    return IsRuby(*other) != IsRuby(prize) && !other->IsPickedUp();
  });
}

bool IsStepFinished(TUTOR_NAME_ID step) { return TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, step); }

void HintOncePerDevice(PumpPrize& prize, const std::string& preference) {
  if (Preferences::GetInt(preference) != 0) return;
  prize.ShowHand();
  Preferences::SetInt(preference, 1);
}

void TossRuby(const Ref<PumpPrize>& ruby, Action onLanded) {
  const Ref<Object> object = ruby->GetObject();
  object->SetScale(0.55F);
  const Vec2 top = object->Position() + Vec2{Random::Range(-0.5F, 0.5F), 1};
  const float drawnX = Random::Range(kRubyGround.min, kRubyGround.max);
  // Where it lands is settled at the top of its rise, when a chest of the same drop is on its way too.
  const auto fall = [ruby, drawnX, onLanded = std::move(onLanded)] {
    ruby->SetAura();
    ruby->CanClick = true;
    const Ref<Object> object = ruby->GetObject();
    const Vec2 landing{SharesTheGround(*ruby) ? kRubyGround.max : drawnX, kRubyGroundY};
    Tween::Sequence(object)
        .Append(Tween::Jump(object, landing, 2, 1, 0.9F).Ease(Ease::InCubic))
        .Join(Tween::Scale(object, 1.5F, 0.9F).Ease(Ease::InCubic))
        .OnComplete(onLanded);
  };
  Tween::Sequence(object).Append(Tween::Move(object, top, 0.5F).Ease(Ease::OutCirc)).AppendCallback({ruby, fall});
}

void TossChest(const Ref<PumpPrize>& chest, Action onLanded) {
  PlaySound("drop_box", 0.3F);
  const Ref<Object> object = chest->GetObject();
  // The chest starts one unit below the spout at zero size. The top is measured from this lowered
  // position, so it lies 4 units above the spout, not 5.
  object->SetPosition(object->Position() - Vec2{0, 1});
  object->SetScale(0);
  const Vec2 top = object->Position() + Vec2{Random::Range(-1.0F, 1.0F), 5};
  const float drawnX = Random::Range(kChestGround.min, kChestGround.max);
  // In CheckDropPrizes the ruby is created before the chest, so the chest can see it already at
  // launch. The ruby looks half a second later and sees the chest in turn: the chest lands at x =
  // 2 and the ruby at x = 3.
  const Vec2 landing{SharesTheGround(*chest) ? kChestGround.min : drawnX, kChestGroundY};
  // Joined tweens run alongside the one appended before them. The steps take 0.5, 0.8, 0.18 and
  // 0.15 seconds, so the landing action comes after 1.63 seconds, while the chest can be clicked
  // from 0.5 on.
  Tween::Sequence(object)
      .Append(Tween::Move(object, top, 0.5F).Ease(Ease::OutCirc))
      .Join(Tween::Scale(object, 0.65F, 0.3F))
      .AppendCallback({chest, [chest] { chest->CanClick = true; }})
      .Append(Tween::Move(object, landing, 0.8F).Ease(Ease::InCubic))
      .Join(Tween::Scale(object, 1.3F, 0.8F).Ease(Ease::InCubic))
      .Append(Tween::MoveY(object, kChestGroundY + 0.55F, 0.18F))
      .Append(Tween::MoveY(object, kChestGroundY, 0.15F).Ease(Ease::InCubic))
      .OnComplete(std::move(onLanded));
}

}  // namespace

void MachineExtractionController::CheckDropPrizes() {
  if (!IsStepFinished(TUTOR_NAME_ID::MEET_WITH_COMBO_BAR)) return;
  if (Context::DataHelper().GetLong(Constants::FIRST_CHEST) == 0 && LocationUtils::IsOpened(LocationType::DESERT) &&
      IsStepFinished(TUTOR_NAME_ID::WAIT_UNTIL_TASKS_WILL_BE_CLOSED)) {
    // Set before the return below, so neither this drop nor later ones on this component reach the
    // random rolls.
    _closeNextDropping = true;
    DropChest(PrizeType::CaseBronze);
    Context::DataHelper().SetLong(Constants::FIRST_CHEST, 1);
  }
  if (_closeNextDropping) return;
  if (Random::Range(0, MachineUtils::GetActiveMachine().diamondMaxRandom) == kRubyNumber) DropDiamond();
  RollChest();
}

void MachineExtractionController::RollChest() {
  // Without a free slot no chest is rolled, and the saved count stays as it is.
  if (ChestUtils::GetFreeSlot() == ChestUtils::kNoSlot) return;
  const std::int64_t dropped = Context::DataHelper().GetLong(kChestPrizesCount);
  // Chests grow rarer with those already rolled: about 3 in 100 for the first, 3 in 500 for the
  // second and 3 in 1000 after that. The scripted first chest does not add to this count.
  const int outOf = dropped == 0 ? 100 : dropped == 1 ? 500 : 1000;
  if (Random::Range(0, outOf) < kChestChances && Context::Features().IsAvailable(GameExtensionType::EXTENSION_CHESTS) &&
      LocationUtils::IsOpened(LocationType::DESERT)) {
    DropChest(PrizeType::NONE);
    Context::DataHelper().AppendLong(kChestPrizesCount, 1);
  }
}

Ref<PumpPrize> MachineExtractionController::CreatePrize(PrizeType type, PrizeType caseType) const {
  Ref<PumpPrize> prize = _prize.Instantiate<PumpPrize>();
  // While a pump is still loading there is no spout, and the prize starts at the origin.
  prize->GetObject()->SetPosition(_machineView ? _machineView->DropPosition() : Vec2{});
  prize->SetPrize(type, caseType);
  return prize;
}

void MachineExtractionController::DropDiamond() {
  PlaySound("diamond", 0.3F);
  const Ref<PumpPrize> ruby = CreatePrize(PrizeType::Ruby, PrizeType::NONE);
  TossRuby(ruby, {ruby, [ruby] { HintOncePerDevice(*ruby, "first_drop_diamond"); }});
}

void MachineExtractionController::DropChest(PrizeType caseType) {
  // Read before the flag is written on the next line; the other way round, no chest would get the
  // hand.
  const bool withHand = Context::DataHelper().GetLong(Constants::FIRST_CHEST_HAND) == 0;
  Context::DataHelper().SetLong(Constants::FIRST_CHEST_HAND, 1);
  const Ref<PumpPrize> chest = CreatePrize(PrizeType::Case, caseType);
  TossChest(chest, withHand ? Action(chest, &PumpPrize::ShowHand) : nullptr);
}

void MachineExtractionController::DropFirstChest() {
  DropChest(PrizeType::NONE);
  // Marks the scripted chest as given, so that CheckDropPrizes does not drop another.
  Context::DataHelper().SetLong(Constants::FIRST_CHEST, 1);
}

void MachineExtractionController::ReturnChests(PrizeType caseType) {
  const Ref<PumpPrize> chest = CreatePrize(PrizeType::Case, caseType);
  // Uses a device preference for its hint, apart from the saved flag that DropChest uses.
  TossChest(chest, {chest, [chest] { HintOncePerDevice(*chest, "first_drop_chest"); }});
}

void MachineExtractionController::ReturnPrizes(PrizeType type, std::int64_t count, PrizeType caseType) {
  // A count of zero or less returns nothing. Types other than Ruby come back as chests.
  for (std::int64_t returned = 0; returned < count; ++returned) {
    if (type == PrizeType::Ruby) {
      DropDiamond();
    } else {
      ReturnChests(caseType);
    }
  }
}

}  // namespace Korvane::Gushmore

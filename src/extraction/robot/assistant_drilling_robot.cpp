/*
 * Runs a robot that flies to a fountain slot, drills, returns and then opens the fountain. Awake
 * picks its model from the owned upgrades and publishes the matching multiplier. Setup supplies
 * the location and the fountain controller and starts the timed loop; a mini pump running out
 * triggers a further attempt through DrillFountain. Each flight is a routine of its own.
 */
#include "extraction/robot/assistant_drilling_robot.h"

#include <array>

#include "core/messaging/messenger.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {
namespace {

struct Model {
  LocationUpgradeType upgrade;
  const char* skin;
};

/// The last one that is owned counts.
constexpr std::array kModels{
    Model{LocationUpgradeType::SAND_DUNES_UPGRADE_1, "upgrade_1"},
    Model{LocationUpgradeType::SAND_DUNES_UPGRADE_3, "upgrade_2"},
    Model{LocationUpgradeType::SAND_DUNES_UPGRADE_5, "upgrade_3"},
};

}  // namespace

GUSHMORE_COMPONENT(AssistantDrillingRobot);

// Before any start, because restored mini pumps pay by the multiplier at once.
void AssistantDrillingRobot::Awake() {
  _startPos = Self().Position();
  // Without any upgrade the robot still gets the first skin, but the multiplier is looked up for
  // NONE. Owning upgrades 1 and 3 ends the loop at "upgrade_2"; owning 5 gives "upgrade_3" whether
  // or not 3 is owned.
  Model best{LocationUpgradeType::NONE, kModels.front().skin};
  for (const Model& model : kModels) {
    if (LocationUpgradeUtils::GetUpgradesCount(model.upgrade) > 0) best = model;
  }
  OilFountainUtils::SetDronUpgradeMultiplicator(OilFountainSettings::Instance().GetMultiplicator(best.upgrade));
  _animator->SetSkin(best.skin);
}

void AssistantDrillingRobot::OnEnable() {
  Messenger::AddListener(MessengerKeys::MINIPUMP_TIME_OUT, this, &AssistantDrillingRobot::DrillFountain);
}

void AssistantDrillingRobot::OnDisable() { Messenger::RemoveListeners(this); }

// Both fields are set before the loop starts, because its first pass may drill at once.
void AssistantDrillingRobot::Setup(LocationType location, const Ref<OilEventFountainController>& fountains) {
  _locationType = location;
  _fountainController = fountains;
  StartRoutine(KeepDrilling());
}

void AssistantDrillingRobot::DrillFountain() {
  // The message can arrive before Setup has supplied a controller, and then there is no slot to
  // drill.
  const OilFountain* slot = _fountainController ? _fountainController->GetFountain() : nullptr;
  if (slot != nullptr) StartRoutine(Drill(*slot));
}

// Tries first and waits afterwards, so the first attempt comes with Setup. The wait is drawn anew
// each time and runs from the attempt, not from the robot's return, which is why a timed attempt
// is skipped while a flight is under way.
Routine AssistantDrillingRobot::KeepDrilling() {
  const OilFountainSettings& settings = OilFountainSettings::Instance();
  while (true) {
    if (!_isDrill && LocationUtils::GetVisitsCount(LocationType::EVENT_SAND_DUNES) > 0) DrillFountain();
    co_await Seconds(Random::Range(settings.MinInterval(), settings.MaxInterval()));
  }
}

// Takes the slot by value: the routine outlives the call that starts it, and its copy stays valid
// across the waits.
Routine AssistantDrillingRobot::Drill(OilFountain slot) {
  _isDrill = true;
  // The slot is marked active before the flight, while the fountain itself is activated only once
  // the robot is back.
  OilFountainUtils::SetActiveFountain(_locationType, slot.index, true);
  const Vec2 hole = slot.controller->GetObject()->Position();
  co_await Tween::Move(this, hole, 0.5F).Ease(Ease::InSine).Delay(1).Finished();
  // Started without being awaited, so the sand flies while the robot shakes. It begins 0.15
  // seconds after the landing and stops 1.7 seconds later.
  StartRoutine(ThrowSand());
  co_await Tween::MoveY(this, hole.y - 0.2F, 0.1F).Loops(5, LoopType::Yoyo).Finished();
  co_await Tween::Move(this, _startPos, 0.6F).Ease(Ease::InQuad).Delay(2).Finished();
  slot.controller->ActivateFountain(_locationType, slot.index);
  _isDrill = false;
}

Routine AssistantDrillingRobot::ThrowSand() {
  co_await Seconds(0.15);
  _sandEffectParticles->Play();
  co_await Seconds(1.7);
  _sandEffectParticles->Stop();
}

}  // namespace Korvane::Gushmore

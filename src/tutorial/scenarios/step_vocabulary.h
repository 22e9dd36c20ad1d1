#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/wallet/counter_manager.h"
#include "locations/table/location_utils.h"
#include "tutorial/model/tutor.h"

namespace Korvane::Gushmore {

/// The words in which the scenarios are written.
namespace StepVocabulary {

using Step = TUTOR_NAME_ID;
using Trigger = TASK_PRODUCT_TYPE;
using Place = LocationType;
using Feature = GameExtensionType;
using Control = TutorialButtonType;
using Arrow = TutorialArrowType;
using Skin = SkinType;
using Side = SkinPosition;

inline constexpr const char* kUpgradesDialog = "UpgradesListDialog";
inline constexpr const char* kQuestionDialog = "BeautifulThreeButtonDialog";

/// A character who leaves at a tap.
inline TutorialSkinData Tells(Skin skin, Side side, std::string term) { return {skin, side, std::move(term), true}; }

/// A character who stays until the step is done.
inline TutorialSkinData Asks(Skin skin, Side side, std::string term) { return {skin, side, std::move(term), false}; }

inline ArrowData Above(float distance) { return {{0, distance}, false}; }

inline ArrowData Below(float distance) { return {{0, -distance}, true}; }

inline void Open(Feature feature) { Context::Features().SetStateForGameExtension(feature, GameExtensionState::OPEN); }

inline void Close(Feature feature) {
  Context::Features().SetStateForGameExtension(feature, GameExtensionState::CLOSED);
}

/// A step never locks the screen on a purchase that the player has no money for.
inline bool CanPay(double price) { return Context::Wallet().GetCounterValue(CounterType::MONEY) >= price; }

/// Closes a place, forgets its visits and starts its wait from now.
inline void RestartUnlock(Place place) {
  LocationUtils::SetOpened(place, false);
  LocationUtils::SetVisits(place, 0);
  LocationUtils::StartUnlock(place);
}

inline void Report(std::initializer_list<const char*> events) {
  for (const char* event : events) Context::Analytics().SendEvent(event);
}

}  // namespace StepVocabulary

}  // namespace Korvane::Gushmore

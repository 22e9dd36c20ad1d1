/*
 * Registers HUD views: the statistics at two stages of progress, a signed contract, and a crowded
 * home. The crowded view works in two halves. StartOffersAndBonuses writes offers, bonuses and a
 * restart into the saved state, and Crowd then adds what needs live scene objects.
 */
#include "core/boot/context.h"
#include "core/grants/prize_utils.h"
#include "core/messaging/messenger.h"
#include "core/reset/progress_reset_utils.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "driver/gallery.h"
#include "engine/scene/scenes.h"
#include "extraction/combo/combo_progress_bar.h"
#include "progression/bonus_views/bonus_appear.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/tasks/tasks_container.h"
#include "shop/offers/offer_type.h"

namespace Korvane::Gushmore {
namespace {

void OpenStatistics(Driver& driver) { driver.Tap("statisticsButton"); }
void SignContract(Driver&) { PrizeUtils::ApplyPrize(PrizeType::CONTRACT_EXCHANGE, 55); }

void StartOffersAndBonuses() {
  AbstractDataHelper& save = Context::DataHelper();
  for (const char* key : {Constants::PREM_OFFER_SHOWN, Constants::NEW_PLAYER_OFFERS_SHOWN}) save.SetLong(key, 1);
  // The enum name doubles as the save key, and the stored value is a time one hour ahead of the
  // clock.
  for (const OfferType offer : EnumValues<OfferType>())
    save.SetLong(EnumName(offer), Clock::UtcTicks() + kTicksPerHour);
  for (const Bonuses bonus : {Bonuses::X2, Bonuses::AUTO, Bonuses::DRONE}) {
    BonusesUtils::SetTimeLeft(bonus, 90);
    BonusesUtils::SetPlayerPrefsBonusActive(bonus, true);
  }
  ProgressResetUtils::AppendRestarts();
}

/// Everything that can stand in the home's HUD at one time.
void Crowd(Driver& driver) {
  driver.Tap("dismiss");
  SignContract(driver);
  Scenes::FindNamed("progressReset")->Find("reset")->SetActive(true);
  for (const auto& offer : Scenes::FindAll<BonusAppear>()) {
    // Hides each bonus button first, so that the only ones brought back here are MEGAPUMP and
    // MONEY.
    offer->HideBonusButton();
    if (offer->GetBonusType() == Bonuses::MEGAPUMP || offer->GetBonusType() == Bonuses::MONEY)
      offer->ShowBonusFromDebug(false);
  }
  Template("home/fly").Instantiate();
  driver.Wait(6);
  const Task& task = TasksContainer::Get(TaskType::TASK_PASSIVE_UNDERWATER);
  task.SetActive(false);
  // The bundle refers to the task held by TasksContainer, not to a local copy, and it carries a
  // TIME entry that the notice in tasks.cpp leaves out.
  Messenger::Broadcast(MessengerKeys::NOTICE_TASK_COMPLETE,
                       Bundle().Set(MessengerKeys::TASK, Ref<const Task>(&task)).Set(MessengerKeys::TIME, 10.0F));
  driver.Wait(2);
  // Needs at least one ComboProgressBar in the scene, since the first one found is used.
  const auto combo = Scenes::FindAll<ComboProgressBar>(Search::All).at(0);
  // Stops at half the maximum number of steps, where CompleteCombo in pump.cpp goes past it.
  for (int step = 0; step < ComboProgressBar::kMaxProgress / 2; ++step) combo->AddProgress();
}

const bool kAdded[] = {
    Gallery::Add({.name = "statistics_early", .preset = "early", .open = OpenStatistics}),
    Gallery::Add({.name = "statistics_late", .preset = "late", .open = OpenStatistics}),
    Gallery::Add({.name = "hud_contract", .preset = "late", .open = SignContract}),
    Gallery::Add({.name = "hud_crowded",
                  .open = Crowd,
                  .prepare = StartOffersAndBonuses,
                  .now = DateTime{2030, 9, 14, 12}.ToTicks()}),
};

}  // namespace
}  // namespace Korvane::Gushmore

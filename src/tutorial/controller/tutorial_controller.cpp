/*
 * Drives the tutorial from the saved progress. Replacing the save builds a new session, settles or
 * reopens steps that are not resumed where the player left, and, outside the boot scene, picks the
 * due step, begins it and shows it if the player is in its location. A completion, reported by the
 * session's delegates or by other code, marks the step, announces it and normally runs the same
 * choice again. The current step is the state these share: the chooser moves it on in place,
 * starting from the step just completed. The services must be ready first, because the session is
 * built only then.
 */
#include "tutorial/controller/tutorial_controller.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/boot/gushmore_context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/scene/common_location_controller.h"
#include "locations/table/location_utils.h"
#include "platform/platform.h"
#include "tutorial/controller/tutorial_delegates.h"
#include "tutorial/controller/tutorial_tool_component.h"
#include "tutorial/model/tutorial_migration_service.h"
#include "tutorial/pointers/tutorial_presenter.h"

namespace Korvane::Gushmore {

namespace {

using enum TUTOR_NAME_ID;

/// A player who left at one of these has heard enough: they are completed at the next start.
constexpr std::array kResolvedAtStart{MEET_WITH_COMBO_BAR,  FIRST_MAP_VISITING,
                                      MEET_WITH_PROFFESSOR, PROFFESSOR_OPEN_LABORATORY_TO_YOU,
                                      COMEBACK_TO_HOME,     WAITING_MINE_LOCATION_UPGRADES};

/// A step that depends on what an earlier one put on screen, and so is taken up again from there.
struct Rollback {
  // The unfinished step at which the player is found; `to` is the earlier one that gets reopened.
  TUTOR_NAME_ID from;
  TUTOR_NAME_ID to;
};

// clang-format off
constexpr auto kRollbacks = std::to_array<Rollback>({
    {FIRST_BANK_VISITING,                          FIRST_GOING_TO_BANK},
    {PURCHASE_CONTAINER,                           OPEN_UPGRADE_BARRELS_MENU},
    {PURCHASE_FIRST_MACHINE_UPGRADE,               OPEN_UPGRADE_MACHINE_MENU},
    {MEETING_WITH_AUTO,                            WAITING_TO_PUMP_INTERACTION},
    {PURCHASE_DESERT_FROM_SHEIH,                   FIRST_GOING_TO_MAP},
    {SETUP_DESERT_OILTRUCK,                        SETUP_DESERT_OILTRUCK_MENU},
    {PROFFESSOR_PURPOSE_ADS_EQUIPMENT,             MEET_WITH_EQUIPMENT},
    {APPLY_ADS_EQUIPMENT,                          MEET_WITH_EQUIPMENT},
    {HOW_TO_CHEAT_CHESTS,                          MEET_WITH_CHESTS},
    {MEET_WITH_CONTRACTS,                          WAIT_UNTIL_SELL_OIL_DIALOG_APPEAR},
    {JUNGLE_MEET_WITH_WELL_RUBIN_MINING_DIALOG,    JUNGLE_MEET_WITH_WELL_RUBIN_MINING},
    {JUNGLE_MEET_WITH_MINE_RUBIN_MINING_DIALOG,    JUNGLE_MEET_WITH_MINE_RUBIN_MINING},
    {JUNGLE_MEET_WITH_MACHINE_RUBIN_MINING_DIALOG, JUNGLE_MEET_WITH_MACHINE_RUBIN_MINING},
});
// clang-format on

/// Gives what playing through the tutorial would have opened.
void GrantTutorialResults() {
  using Place = LocationType;
  for (const GameExtensionType feature : EnumValues<GameExtensionType>()) {
    if (feature != GameExtensionType::NONE)
      Context::Features().SetStateForGameExtension(feature, GameExtensionState::OPEN);
  }
  for (const Place place :
       {Place::DESERT, Place::CASINO, Place::LABORATORY, Place::FORGE, Place::MINE, Place::BIG_CITY}) {
    LocationUtils::SetOpened(place, true);
    // The visit matters below: the first upgrade goes only to places with a count above 0.
    LocationUtils::AppendVisits(place, 1);
  }
  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::BARREL_BARREL, 1);
  constexpr std::array kLeftBare{Place::NONE, Place::JUNGLE, Place::TAX, Place::BIG_CITY, Place::EVENT_SAND_DUNES};
  for (const Place place : EnumValues<Place>()) {
    if (std::ranges::count(kLeftBare, place) == 0 && LocationUtils::GetVisitsCount(place) > 0)
      LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(place);
  }
  MineUtils::SetFirstMeet();
}

}  // namespace

// The parts that live and die together. Members are built in the order written and destroyed in
// reverse: the branches take the presenter and the chooser takes the branches, so each must stay
// below what it refers to.
struct TutorialController::Session {
  explicit Session(TutorialController& controller) : delegates(controller) {}

  TutorialDelegates delegates;
  TutorialPresenter presenter;
  TutorBranches branches{presenter};
  TutorialToolComponent chooser{branches};
};

GUSHMORE_COMPONENT(TutorialController);

// Defined here, like the destructor, because the header knows `Session` only by name and
// `unique_ptr` needs the full type to delete it.
TutorialController::TutorialController() = default;

TutorialController::~TutorialController() = default;

void TutorialController::OnServicesReady() {
  Context::OnSaveReplaced().Add(this, &TutorialController::ReCreateInstance);
  ReCreateInstance();
}

void TutorialController::ReCreateInstance() {
  _session.reset();
  _session = std::make_unique<Session>(*this);
  _session->delegates.SetListening(true);
  if (TutorialMigrationService::ContainsInstanceOfLegacyTutor(Platform::Device().IsFirstRun())) CompleteAllTutor();
  // Resolving comes before rolling back, so that the rollback table is matched against the step
  // that follows a resolved one.
  CheckResolveCases();
  CheckRollbackCases();
  if (Scenes::ActiveIndex() != GushmoreContext::kBootScene) UpdateControllerState();
}

void TutorialController::SetupTutorialServices() { _session->presenter.Buttons().CatchButtons(); }

void TutorialController::UpdateControllerState() {
  ReinitializeController();
  // A dialog that greets the player on arrival is no part of the lesson, and is answered first.
  _session->presenter.Curtain().ExpectNothing();
}

void TutorialController::ReinitializeController() {
  const LocationType location = CurrentLocation();
  // In the jungle the rollback table is applied on every pass and not just at the start, before
  // the step is chosen.
  if (location == LocationType::JUNGLE) CheckRollbackCases();

  _session->chooser.SetNextTutor(_currentBoardTutor);
  // A copy, since `Begin` can lead back into this method through `CompleteTutor` and move the
  // member on.
  const Ref<Tutor> step = _currentBoardTutor;
  _session->delegates.SetListening(static_cast<bool>(step));
  _session->presenter.BeginStep(step ? step->RawID() : NULL_STEP);
  if (!step) return;

  step->Begin();
  // Beginning may have completed the step, and then its successor has been shown already.
  if (step != _currentBoardTutor || location == LocationType::NONE) return;
  // A step that belongs elsewhere has begun and can still be completed, but is not shown here.
  if (step->AnyWorkingLocation() || step->WorkingLocationType() == location)
    _session->presenter.Show(*step, {&_session->delegates, &TutorialDelegates::OnTutorialButtonPressed});
}

void TutorialController::LateUpdate() {
  if (_currentBoardTutor) _session->presenter.Curtain().Update();
}

// The order matters: the step is saved as finished and its callback run, it becomes the starting
// point for choosing a successor in its subbranch, listeners are told, and only then does the next
// step begin. A repeated event stops at the first test.
void TutorialController::CompleteTutor(Ref<Tutor> step, bool reinitialize) {
  if (!step || step->IsFinished()) return;
  step->SetFinished(true);
  _currentBoardTutor = step;
  Messenger::Broadcast(MessengerKeys::TUTOR_COMPLETED, Bundle().Set(MessengerKeys::TASK_NAME, step->RawID()));
  if (reinitialize) ReinitializeController();
}

void TutorialController::CompleteAllTutor() {
  // An id without a step gives an empty reference, which `CompleteTutor` ignores. Passing false
  // keeps the steps from being begun and shown one after another.
  for (const TUTOR_NAME_ID id : EnumValues<TUTOR_NAME_ID>()) CompleteTutor(_session->branches.GetTutor(id), false);
  GrantTutorialResults();
}

void TutorialController::CheckResolveCases() {
  _session->chooser.SetNextTutor(_currentBoardTutor);
  if (_currentBoardTutor && std::ranges::count(kResolvedAtStart, _currentBoardTutor->RawID()) > 0)
    CompleteTutor(_currentBoardTutor, false);
}

void TutorialController::CheckRollbackCases() {
  _session->chooser.SetNextTutor(_currentBoardTutor);
  if (!_currentBoardTutor) return;
  const auto rollback = std::ranges::find(kRollbacks, _currentBoardTutor->RawID(), &Rollback::from);
  // Reopens the earlier step without making it current; that is left to the next choice. Each `to`
  // in the table must be a step of some scenario, as `GetTutor` is empty for others.
  if (rollback != kRollbacks.end()) _session->branches.GetTutor(rollback->to)->SetFinished(false);
}

void TutorialController::ShowInfoTutor(const Tutor& step) {
  const std::string key = Concat("TutorialHelpShown_", step.RawID());
  // The step must have been given skin data, since `value()` throws on an empty optional.
  const TutorialSkinData& skin = step.GetTutorialSkinData().value();
  if (Context::DataHelper().GetLong(key) != 0 || skin.skinType == SkinType::NONE) return;
  _session->presenter.Curtain().Reset();
  _session->presenter.ShowCharacter(step.RawID(), TASK_PRODUCT_TYPE::NONE, skin);
  Context::DataHelper().SetLong(key, 1);
}

bool TutorialController::TutorialSkinActive() const { return _session->presenter.IsCharacterShown(); }

const TutorBranches& TutorialController::GetTutorBranche() const { return _session->branches; }

void TutorialController::ShowTutorialButtonsCount() const {
  for (const auto& [type, button] : _session->presenter.Buttons().GetAllTutorialButtons()) {
    if (button) Log::Info("[ButtonType]: {} || [object]:{}", type, button->GetObject()->Path());
  }
}

}  // namespace Korvane::Gushmore

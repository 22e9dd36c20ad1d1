/*
 * Turns lever progress into drops for the pumps that derive from it. SetProgress poses the work
 * clip and, once per stroke, calls DropActivation, which passes the tutor check and the cooldown
 * before RunDropSequence tells analytics, the combo bar, the Setup handlers and the messenger.
 * ShowLever, MoveLever and PlayStroke pose the same clip without touching the progress. Awake and
 * Start must have run first, since they fetch the animator and the tutorial controller.
 */
#include "extraction/machine_views/machine_view.h"

#include <algorithm>
#include <string_view>

#include "core/boot/context.h"
#include "core/boot/in_game_services_handler.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "engine/scene/scenes.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/combo/combo_progress_bar.h"
#include "progression/bonuses/bonuses_utils.h"
#include "tutorial/controller/tutorial_controller.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kExtractionDelay = 0.15F;
/// The work clip's time when the lever is all the way down.
constexpr float kMaxLeverTime = 0.67F;
constexpr std::string_view kLoadingScene = "loading";

bool SceneHasCombos() {
  return Scenes::ActiveName() != kLoadingScene &&
         std::ranges::count(HolidayUtils::GetHolidayScenes(), Scenes::ActiveName()) == 0;
}

}  // namespace

void MachineView::Declare(Fields& fields) {
  fields("comboBar", _comboBarTemplate)("dropPos", _dropPos)("dropPos1", _dropPos1);
  fields("maxAnimProgress", _maxAnimProgress)("activationThreshold", _activationThreshold);
}

void MachineView::Awake() {
  _animation = Self().GetInChildren<Animator>();
  // Read before CreateComboBar, which hands this position to the bar.
  _dropPosition = _dropPos->Position();
  _dropPosition2 = _dropPos1 ? _dropPos1->Position() : _dropPosition;
  if (SceneHasCombos()) CreateComboBar();
  Extracted.Add(this, &MachineView::AddComboStep);
}

void MachineView::Start() {
  _tutorialController = InGameServicesHandler::Instance().TutorialController();
  // Where there are several clips, the first is the idle one.
  const auto& clips = _animation->Clips();
  _animation->Play(clips.at(clips.size() > 1 ? 1 : 0).name);
  // Frozen, so that the clip shows only the times that SetClipTime gives it.
  _animation->SetSpeed(0);
}

void MachineView::FixedUpdate() {
  if (_extractionTimer > 0) _extractionTimer -= Time::kFixedStepSeconds;
}

void MachineView::OnDisable() {
  if (Scenes::ActiveName() == kLoadingScene) return;
  // After this, a drop pays nothing until Setup is called again.
  _onItemMustBeDropped.Clear();
  Extracted.Remove(this, &MachineView::AddComboStep);
  if (_progressBar) _progressBar->GetObject()->Destroy();
}

void MachineView::CreateComboBar() {
  const Ref<Object> canvas = Scenes::FindTagged("mainCanvas");
  // The bar is optional; AddComboStep and OnDisable both check for it.
  if (!canvas || !_comboBarTemplate) return;
  _progressBar = _comboBarTemplate.Instantiate<ComboProgressBar>(canvas);
  _progressBar->EffectPosition = _dropPosition;
}

void MachineView::AddComboStep() {
  if (_progressBar && Context::Features().IsAvailable(GameExtensionType::EXTENSION_COMBO)) _progressBar->AddProgress();
}

void MachineView::Setup(Action onItemMustBeDropped) { _onItemMustBeDropped.Add(std::move(onItemMustBeDropped)); }

void MachineView::SetProgress(float progress) {
  _progress = progress;
  // Going 0.5, 0.9, 0.35, 0.5 with the default threshold of 0.4, a held lever asks at the first
  // 0.5, not at 0.9, is rearmed at 0.35 and asks again at the last 0.5.
  if (progress <= kRearmProgress) _cycleProcessed = false;
  if (!_cycleProcessed && (_controlling || _autoExtraction) && progress >= _activationThreshold) {
    DropActivation();
    // Set even if the drop was refused, so a stroke made during the cooldown is used up.
    _cycleProcessed = true;
  }
  // Two decimals let IsLeverDropDown compare exactly: a clip of 1.34 seconds with a maximum of 0.5
  // gives 0.67 at full progress.
  _animation->SetClipTime(static_cast<float>(RoundToEven(ClipTimeAt(progress), 2)));
}

void MachineView::SpringBack(float progressPerSecond) {
  // Goes through SetProgress so that the way back also rearms the stroke.
  if (_progress > 0) SetProgress(std::max(0.0F, _progress - Time::Delta() * progressPerSecond));
}

bool MachineView::IsLeverDropDown() const {
  return _animation->ClipTime() == kMaxLeverTime || _animation->ClipTime() == 0;
}

void MachineView::DropActivation() {
  if (_tutorialController && !_tutorialController->TutorialSkinActive()) DropUnlessTooSoon();
}

void MachineView::DropActivationWithoutTutor() { DropUnlessTooSoon(); }

void MachineView::DropUnlessTooSoon() {
  if (_extractionTimer > 0) return;
  // Started before the handlers run, so a handler that asks for another drop is refused.
  // RunDropSequence called directly neither checks nor starts this timer.
  _extractionTimer = kExtractionDelay;
  RunDropSequence();
}

void MachineView::RunDropSequence() {
  _useReporter.NoteDrop();
  if (!BonusesUtils::IsAuto()) _useReporter.ReportLater(_style);
  Extracted.Invoke();
  _onItemMustBeDropped.Invoke();
  Messenger::Broadcast(MessengerKeys::HOME_MACHINE_EXTRACTION);
}

void MachineView::ShowLever(float progress) { _animation->SetClipTime(ClipTimeAt(progress)); }

Tween MachineView::MoveLever(float from, float to, float seconds) {
  return Tween::Value(from, to, seconds, {this, &MachineView::ShowLever});
}

void MachineView::PlayStroke(float secondsEachWay) {
  // Lets callers ask every frame, as FingerMachineView does, without restarting the stroke each
  // time.
  if (IsStrokePlaying()) return;
  _stroke = Tween::Sequence(this).Append(MoveLever(0, 1, secondsEachWay)).Append(MoveLever(1, 0, secondsEachWay));
}

}  // namespace Korvane::Gushmore

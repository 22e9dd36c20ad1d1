/*
 * Runs the two halves of the pass dialog: a progress bar that enrols levels, and a list of reward
 * rows. `Init` credits a first launch, reads the level, builds the rows and scrolls the list.
 * After that, each progress message leads to `RecheckProgress`, which fills the bar or, when a
 * level is due, starts `AppendLevel`. That routine ends with another recheck, so several due
 * levels play one after another. `_recheckLocked` keeps two of these animations from running at
 * once.
 */
#include "events/battle_pass/battle_pass_dialog.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "events/battle_pass/battle_pass_reward_dictionary.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/holidays/holiday_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::int64_t kWelcomeGoldenOil = 50;
constexpr float kListEnd = 4919;
constexpr float kBasicRowHeight = 250;
constexpr float kImprovedRowHeight = 360;
constexpr float kResumeScrollSeconds = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(BattlePassDialog);

void OilDialogsContainer::ShowBattlePasDialog() {
  Open<BattlePassDialog>("dialogs/Events/battle_pass_dialog", [](BattlePassDialog& dialog) { dialog.Init(); });
}

void BattlePassDialog::Declare(Fields& fields) {
  fields("fillingSpeed", _fillingSpeed)("fillingFadeDuration", _fillingFadeDuration);
  fields("scrollingDelay", _scrollingDelay)("scrollingSpeed", _scrollingSpeed);
  fields("basicRewards", _basicRewards)("improvementRewards", _improvementRewards)("icons", _battlePassIconsSetups);
  fields("progress", _goldenOilProgress)("level", _goldenOilCurrentLevel)("counter", _lvlOilCounter);
  fields("blocker", _dialogBlocker)("list", _list);
}

// The order matters. The welcome oil is credited before the first recheck, so the bar already
// includes it. The recheck comes before the rows are filled, because they compare themselves with
// `_currentLevel`, which is -1 until then. Scrolling comes last, as it reads `_positions`.
void BattlePassDialog::Init() {
  const HolidayType event = GetCurrentEvent();
  const bool firstOpening = BattlePassUtils::IsFirstLaunched(event);
  if (firstOpening) {
    BattlePassUtils::SetFirstLaunched(event);
    HolidayUtils::AppendHolidayValueCount(event, kWelcomeGoldenOil);
    BattlePassUtils::AppendBattlePassProgressValue(event, kWelcomeGoldenOil);
  }
  // Not the golden oil's own event, which is raised before the progress is credited.
  Messenger::AddListener(BattlePassUtils::GetMessengerKeys(event), this, [this] { RecheckProgress(false); });
  RecheckProgress(true);
  FillList();
  firstOpening ? IntroduceList() : ScrollToFirstUnclaimed();
}

void BattlePassDialog::Update() {
  // The player's finger wins over the automatic scroll, which would otherwise keep moving the same
  // content.
  if (_list->IsDragging()) _scrolling.Kill();
}

bool BattlePassDialog::IsMaxLevel() const { return _currentLevel >= BattlePassRewardDictionary::GetRewardsCount(); }

// Calls made while locked are dropped, so the end of the fill compares the progress again: if the
// bar is filling for 30 and 45 arrives meanwhile, the message is ignored but the completion sees
// the difference and rechecks. At the last level it returns with the lock still held.
void BattlePassDialog::RecheckProgress(bool instant) {
  if (_recheckLocked) return;
  _recheckLocked = true;
  _currentLevel = BattlePassUtils::GetBattlePassLevel(GetCurrentEvent());
  if (IsMaxLevel()) return ShowCompleted();

  const auto progress = static_cast<double>(_progressHandler.CalculateCurrentProgress());
  const auto needed = static_cast<double>(_progressHandler.GetProgressForNextLevel(_currentLevel));
  _lvlOilCounter->SetText(TextUtils::FormatShort(progress) + "/" + TextUtils::FormatShort(needed));
  // Shows the level being worked towards, not the one already enrolled.
  _goldenOilCurrentLevel->SetText(ToText(_currentLevel + 1));
  if (_progressHandler.CanAppendLevel(_currentLevel)) {
    StartRoutine(AppendLevel());
  } else {
    FillBar(static_cast<float>(progress / needed), instant ? 0 : _fillingSpeed).OnComplete(this, [this, progress] {
      _recheckLocked = false;
      if (static_cast<double>(_progressHandler.CalculateCurrentProgress()) != progress) RecheckProgress(false);
    });
  }
}

void BattlePassDialog::ShowCompleted() {
  _goldenOilCurrentLevel->SetText("max");
  _lvlOilCounter->SetText("");
  _goldenOilProgress->SetFillAmount(1);
}

// Starts from the amount now shown, so a further gain continues the bar instead of restarting it.
Tween BattlePassDialog::FillBar(float amount, float seconds) {
  return Tween::Value(_goldenOilProgress->FillAmount(), amount, seconds,
                      {this, [this](float fill) { _goldenOilProgress->SetFillAmount(fill); }});
}

// Plays one level: the bar fills and fades, is emptied while invisible, and only then gets its
// alpha back, so the player does not see it drop. The blocker stays active until the closing pause
// is over, 0.275 seconds with the default speeds.
Routine BattlePassDialog::AppendLevel() {
  _dialogBlocker->SetActive(true);
  const Tween fill = FillBar(1, _fillingSpeed);
  co_await fill.Finished();
  const Tween fade = Tween::Fade(_goldenOilProgress, 0, _fillingFadeDuration);
  co_await fade.Finished();
  _goldenOilProgress->SetFillAmount(0);
  _goldenOilProgress->SetAlpha(1);
  _progressHandler.EnrollNewLevel();

  co_await RealSeconds((_fillingSpeed + _fillingFadeDuration) / 2);
  _dialogBlocker->SetActive(false);
  // The lock must open first, or the recheck would return at once. The recheck in turn comes
  // before the event, because it refreshes `_currentLevel`, which the rows read when they update.
  _recheckLocked = false;
  RecheckProgress(false);
  NewRewardAvailable.Invoke();
}

void BattlePassDialog::FillList() {
  const auto& rows = BattlePassRewardDictionary::GetBattlePassRewards();
  _positions = _list->GetContent()->GetAllInChildren<BattlePassRewardHorizontalPosition>();
  // Rows and positions are paired by index, so a differing count stops the filling before any row
  // is made.
  if (rows.size() != _positions.size()) throw std::runtime_error("Lenght of rewards != Lenght of content positions");
  for (std::size_t index = 0; index < rows.size(); ++index) {
    _positions[index]->CreateRewards(*this, RowTemplate(rows[index].rewardsType), rows[index]);
  }
}

const Template& BattlePassDialog::RowTemplate(BattlePassHorizontalRewardsType type) const {
  if (type == BattlePassHorizontalRewardsType::BASIC) return _basicRewards;
  if (type == BattlePassHorizontalRewardsType::IMPROVED) return _improvementRewards;
  throw std::runtime_error(Format("Incorrect [ BattlePassHorizontalRewardsType ]: {0} ", type));
}

// Shows the far end of the list first, then travels back to the start at an even pace.
void BattlePassDialog::IntroduceList() {
  _list->GetContent()->SetLocalPosition({0, kListEnd});
  _scrolling = Tween::LocalMoveY(_list->GetContent(), 0, _scrollingSpeed).Delay(_scrollingDelay).Ease(Ease::Linear);
  CloseButton()->SetActive(false);
  Note()->SetTerm("battle_pass_way_out");
  Note()->SetActive(true);
}

// Adds up the heights of the claimed rows before the first unclaimed one: basic, improved and
// basic give 250 + 360 + 250 = 860. Claimed rows after a gap do not count, and the target never
// passes the end of the list. At the last level it jumps to the end without reading the rows.
void BattlePassDialog::ScrollToFirstUnclaimed() {
  if (IsMaxLevel()) return _list->GetContent()->SetLocalPosition({0, kListEnd});
  float claimedHeight = 0;
  for (const auto& position : _positions) {
    if (!position->IsRewardsApplied()) break;
    const bool basic = position->GetBattlePassHorizontalRewardsType() == BattlePassHorizontalRewardsType::BASIC;
    claimedHeight += basic ? kBasicRowHeight : kImprovedRowHeight;
  }
  _scrolling = Tween::LocalMoveY(_list->GetContent(), std::min(claimedHeight, kListEnd), kResumeScrollSeconds)
                   .Ease(Ease::Linear);
}

}  // namespace Korvane::Gushmore

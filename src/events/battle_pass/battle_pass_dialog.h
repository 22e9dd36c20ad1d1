#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/scroll_view.h"
#include "events/battle_pass/battle_pass_progress_handler.h"
#include "events/battle_pass/battle_pass_reward_horizontal_position.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// The ladder of the big oil event's rewards. Levels are enrolled only here, one at a time, before the player's eyes.
class BattlePassDialog final : public Dialog {
 public:
  /// Raised after each level that is enrolled.
  Event<> NewRewardAvailable;

  void Declare(Fields& fields) override;

  void Init();
  int GetBattlePassCurrentLevel() const { return _currentLevel; }
  HolidayType GetCurrentEvent() const { return HolidayType::BIG_OIL_EVENT; }
  const BattlePassIconsSetups& GetBattlePassIconsSetups() const { return *_battlePassIconsSetups; }

 private:
  void Update() override;

  bool IsMaxLevel() const;
  void RecheckProgress(bool instant);
  void ShowCompleted();
  Tween FillBar(float amount, float seconds);
  Routine AppendLevel();

  void FillList();
  const Template& RowTemplate(BattlePassHorizontalRewardsType type) const;
  void IntroduceList();
  void ScrollToFirstUnclaimed();

  float _fillingSpeed = 0.4F;
  float _fillingFadeDuration = 0.15F;
  float _scrollingDelay = 0.6F;
  float _scrollingSpeed = 3;
  Template _basicRewards;
  Template _improvementRewards;
  Asset<BattlePassIconsSetups> _battlePassIconsSetups;
  Ref<Image> _goldenOilProgress;
  Ref<Text> _goldenOilCurrentLevel;
  Ref<Text> _lvlOilCounter;
  Ref<Object> _dialogBlocker;
  Ref<ScrollView> _list;

  BigOilEventBattlePassProgress _progressHandler;
  std::vector<Ref<BattlePassRewardHorizontalPosition>> _positions;
  Tween _scrolling;
  int _currentLevel = -1;
  /// While the bar moves or a level is being enrolled, and for good once the pass is complete.
  bool _recheckLocked = false;
};

}  // namespace Korvane::Gushmore

#pragma once

#include <vector>

#include "casino/games/casino_dialog.h"
#include "casino/slots/slots_setup.h"
#include "casino/slots/slots_utils.h"

namespace Korvane::Gushmore {

class Animator;
class SlotsReel;

/// The slot machine: one bet, three reels and a fixed pay table.
class SlotsDialog final : public CasinoDialog {
 public:
  void Declare(Fields& fields) override;
  void Hide() override { AskToLeave(); }

  void MakeBet(double count);

 private:
  void Start() override;
  void OnDisable() override;

  /// Spins, or first asks for a bet.
  void StartDialog();
  void StartSlots();
  Routine Spin();
  void CalculateResults(const SlotsUtils::Results& results);
  Tween ShowWin(double prize);
  void SetLocked(bool locked);
  void UpdateStartCaption() const;

  Asset<SlotsSetup> _setup;
  std::vector<Ref<SlotsReel>> _reels;
  Ref<Text> _betText;
  Ref<Object> _silverBetToken;
  Ref<Animator> _lever;
  Ref<Button> _downStartButton;
  Ref<Text> _startCaption;

  double _betCount = 0;
  /// What shows the last spin's win or loss.
  Tween _ending;
  Action _payPrize;
};

}  // namespace Korvane::Gushmore

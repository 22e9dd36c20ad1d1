#pragma once

#include <cstdint>

#include "ui/choosers/simple_count_choose_dialog.h"

namespace Korvane::Gushmore {

/// The game that asks for a bet.
GUSHMORE_ENUM(MakeBetDialogPlace, Roulete, Bugs, Slots)

/// Chooses a bet and hands it to the game element that asked. It takes no tokens: a game does that when it starts.
class MakeBetDialog final : public SimpleCountChooseDialog {
 public:
  void Declare(Fields& fields) override;

  /// `action` runs at every redraw and after closing. `availableBets` caps the bet, unless it is 0.
  void Setup(MakeBetDialogPlace place, const ObjectRef& parent, std::int64_t multiplier, bool possiblePrizeEnabled,
             int buttonId, Action action, double availableBets);
  void Hide() override;
  /// Goes back to the last bet, or to all that can be staked when there has been none.
  void ToggleTokens() override;

  double GetPrize() const { return _currentBet * static_cast<double>(_possiblePrizeMultipliar); }

 private:
  double Limit() const override;
  void Confirm() override;
  void UpdateView() override;
  void MakeBet() const;

  Ref<Text> _possiblePrize;
  Ref<Object> _possiblePrizeParent;

  MakeBetDialogPlace _place = MakeBetDialogPlace::Roulete;
  Ref<Object> _parent;
  std::int64_t _possiblePrizeMultipliar = 0;
  int _buttonId = -1;
  Action _action;
  double _availableBetsSilver = 0;
};

}  // namespace Korvane::Gushmore

#pragma once

#include <cstdint>
#include <vector>

#include "casino/games/casino_dialog.h"
#include "casino/roulette/bet_place.h"
#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

class RouletteButton;

/// The roulette's table: holds the bets, takes the stakes and settles them.
class RouletteDialog final : public CasinoDialog {
 public:
  void Declare(Fields& fields) override;
  void Hide() override { AskToLeave(); }

  /// Registers the spot's bet, and returns the multiplier to show for it.
  std::int64_t AppendBetCount(const Ref<RouletteButton>& spot);
  /// Shows the bet that promises most.
  void UpdatePrizeView() const;
  bool IsBetMade() const { return !_currentBets.empty(); }
  /// The tokens that are not on the table yet.
  double GetAvailableTokens() const;

  bool Running() const { return _running; }
  /// Takes the stakes and locks the table.
  void BeginRoulette();
  void EndRoulette(const BetPlace& result);

 private:
  void Start() override;
  void PayOut(double winnings) const;

  Ref<Text> _betText;
  Ref<Text> _prizeText;
  Ref<Text> _koefText;
  Sprite _winSprite;

  /// In the order placed.
  std::vector<Ref<RouletteButton>> _currentBets;
  bool _running = false;
};

}  // namespace Korvane::Gushmore

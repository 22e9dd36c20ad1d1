#pragma once

#include <cstdint>

#include "casino/roulette/bet_place.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class RouletteDialog;
class Text;

/// A spot of the roulette's table: a colour, a number or the zero. It takes one bet a game.
class RouletteButton final : public Component {
 public:
  void Declare(Fields& fields) override;

  void MakeBet(double tokens);
  void ClearBet();

  RoulettePointType Type() const { return _type; }
  bool IsColour() const { return _number < 0; }
  double BetCount() const { return _betCount; }
  /// The most that the table promises for the bet.
  double Prize() const { return _prize; }
  std::int64_t GetPrizeMultiplier() const;
  double GetWinnings(const BetPlace& result) const;

 private:
  void Start() override;
  void OnButtonClicked();

  /// -1 for a colour.
  int _number = -1;
  RoulettePointType _type = RoulettePointType::Red;
  Ref<Object> _chip;
  Ref<Text> _chipText;

  Ref<RouletteDialog> _dialog;
  double _betCount = 0;
  double _prize = 0;
};

}  // namespace Korvane::Gushmore

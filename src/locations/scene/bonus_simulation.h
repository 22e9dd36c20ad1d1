#pragma once

namespace Korvane::Gushmore {

/// Pays the running bonuses away from home. It takes their times when it is made and never writes them back.
class BonusSimulation final {
 public:
  BonusSimulation();

  void Advance(float seconds);

 private:
  bool Lasts(float budget) const { return budget > _spent; }
  void Tick();

  float _auto;
  float _megaPump;
  float _drone;
  float _doubleIncome;
  float _spent = 0;
  float _untilTick = 0;
};

}  // namespace Korvane::Gushmore

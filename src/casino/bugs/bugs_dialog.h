#pragma once

#include <vector>

#include "casino/games/casino_dialog.h"

namespace Korvane::Gushmore {

class BugRunner;

/// The beetle race: one bet on one of four beetles, decided by the first to finish.
class BugsDialog final : public CasinoDialog {
 public:
  void Declare(Fields& fields) override;
  void Hide() override { AskToLeave(); }

  bool BetMade() const { return _betMade; }
  void MakeBet(double bet, int id, double possiblePrize);

 private:
  void Start() override;

  void StartBugs();
  float DrawRunningTime(int id) const;
  void CompleteBug(int id);
  void Decide(bool won);
  void UpdateView() const;

  Ref<Text> _currentBetText;
  Ref<Text> _possiblePrizeText;
  Ref<Object> _silverBetToken;
  std::vector<Ref<BugRunner>> _bugs;
  std::vector<Ref<Object>> _betPlaces;
  /// A share of the way over a share of the time.
  struct Pace {
    void Declare(Fields& fields) { fields("curve", curve); }
    Curve curve;
  };
  std::vector<Pace> _bugsSpeedChanges;
  float _averageTime = 5;

  /// Outlasts `_betCount` for as long as a lost token fades.
  bool _betMade = false;
  double _betCount = 0;
  double _possiblePrize = 0;
  int _betId = 0;
  int _completedBugs = 0;
};

}  // namespace Korvane::Gushmore

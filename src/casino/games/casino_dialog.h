#pragma once

#include "casino/wallet/casino_event_type.h"
#include "casino/wallet/casino_type.h"
#include "engine/animation/tween.h"
#include "engine/content/template.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// The base of the casino's games and the wheel of fortune: title, analytics, and the ways in which a game ends.
class CasinoDialog : public Dialog {
 public:
  void Declare(Fields& fields) override;

  Ref<Button> StartButton() const { return _startButton; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// Announces and credits the whole prize, stake included.
  void Win(double amount, CasinoEventType game, bool showToast);
  void AnnounceWin(double amount, bool showToast);
  static void CreditWin(double amount, CasinoEventType game);
  /// Takes nothing: the stake left the wallet when the game began.
  void Lose(CasinoEventType game, bool showToast);
  /// Broadcasts `CASINO_GAME_PLAYED`.
  void ReportPlayed(bool won) const;

  /// Hides the staked token, and a shower of tokens flies from it to the counter.
  void MovePrize(const Ref<Object>& prize, const Action& callback = nullptr);
  /// The staked token swells, fades and is hidden.
  Tween LosePrize(const Ref<Object>& prize, Action callback = nullptr);

  /// Locks or frees the close button and the area around the panel.
  void SetClosable(bool closable) const;
  /// Closes the dialog if the player confirms it.
  void AskToLeave();

  /// A `kit/counter` that follows the wallet's tokens by itself.
  Ref<Object> _silverTokens;

 private:
  CasinoType _type = CasinoType::Roulette;
  Ref<Button> _startButton;
  Template _silverTokenPref{"casino/flying_token"};
};

}  // namespace Korvane::Gushmore

#pragma once

#include "casino/chests/chest_type.h"
#include "casino/prizes/prize_hand.h"
#include "core/grants/prize_type.h"
#include "engine/input/pointer_handlers.h"

namespace Korvane::Gushmore {

/// A ruby or a chest that has fallen out of the pump. A tap flies it to its place in the top panel and grants it.
class PumpPrize final : public Component, public IPointerDownHandler {
 public:
  void Declare(Fields& fields) override;

  /// `type` is `Ruby` or `Case`; a `caseType` of `NONE` draws the grade.
  void SetPrize(PrizeType type, PrizeType caseType);
  /// `Ruby`, or the chest's grade as a prize.
  PrizeType GetType() const;
  void SetAura();
  void SetUnsetAura();
  void ShowHand();

  /// The player is leaving: a prize in flight is granted now, and a lying one is saved for the next visit.
  void Leave();
  /// Tapped, and on its way to the top panel.
  bool IsPickedUp() const { return static_cast<bool>(_grant); }
  /// Saved by `Leave`, and not picked up since.
  bool IsForgotten() const { return _forgotten; }

  bool IsInteractable() const override { return CanClick; }
  void OnPointerDown(const PointerEvent& event) override;

  bool CanClick = false;

 private:
  void Start() override;

  void OnDialogCountChanged(int count);
  void FlyChest();
  void FlyRuby();

  Ref<SpriteRenderer> _icon;
  Ref<Object> _effect;
  Ref<PrizeHand> _hand;
  Sprite _rubySprite;
  Sprite _bronzeCaseSprite;
  Sprite _silverCaseSprite;
  Sprite _goldCaseSprite;

  PrizeType _type = PrizeType::Ruby;
  ChestType _chestType = ChestType::NONE;
  /// Set when the prize is picked up.
  Action _grant;
  bool _forgotten = false;
};

}  // namespace Korvane::Gushmore

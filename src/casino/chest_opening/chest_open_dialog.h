#pragma once

#include <cstdint>

#include "casino/chest_opening/chest_open_panel.h"
#include "ui/dialogs/dialog.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// One chest: its wait, its opening and its prizes.
class ChestOpenDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// A slot's own grade wins over `chestType`. Without a slot, a diamond chest comes from the inventory and any other
  /// is a gift, which goes to the inventory if it is left unopened.
  void Setup(std::int64_t slot, ChestType chestType);
  /// Grants the prizes of a chest that has been opened.
  void Hide() override;

 private:
  void Start() override;

  void ShowStyle();
  void ShowWait();
  void WatchVideo();
  void Open();
  /// False when the chest is no longer there to be taken.
  bool TakeChest();

  Ref<Image> _topImage;
  Ref<Image> _chestImage;
  Ref<Text> _contents;
  Ref<CountdownTimer> _timer;
  Ref<Object> _readyObjects;
  Ref<Object> _notReadyObjects;
  Ref<Button> _openButton;
  Ref<Button> _adsButton;
  Ref<Text> _openButtonText;
  Ref<Object> _infoObject;
  Ref<ChestOpenPanel> _openPanel;
  std::int64_t _slot = 0;
  ChestType _chestType = ChestType::NONE;
  Action _storeGift;
  /// Empty until the chest is open.
  Ref<ChestOpenView> _view;
};

}  // namespace Korvane::Gushmore

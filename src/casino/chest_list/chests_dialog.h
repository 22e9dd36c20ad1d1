#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// The two pages on which chests are kept: the opening slots and the inventory.
class ChestsDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  void SetChestsPage();
  void SetInventoryPage(const Action& onComplete = nullptr);
  /// Flies a chest from a point of the world to its slot, turning the page on the way.
  void PlayChestAnimation(Vec2 start, const Sprite& sprite, std::int64_t slot);

 private:
  void Awake() override;
  void Start() override;

  void ShowPage(bool inventory);
  Routine FlyChest(Ref<Object> chest, Ref<Object> slotAnchor);

  Ref<Toggle> _chestsButton;
  Ref<Toggle> _inventoryButton;
  Ref<ScrollView> _chestsList;
  Ref<Object> _inventoryList;
  /// Slot 1 first.
  std::vector<Ref<Object>> _chestSlots;
  Template _chest;
  Template _explosion;
};

}  // namespace Korvane::Gushmore

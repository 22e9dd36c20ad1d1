/*
 * Activates the view of the wanted grade, has it roll its prizes, and returns null if no view
 * matches.
 */
#include "casino/chest_opening/chest_open_panel.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ChestOpenPanel);

Ref<ChestOpenView> ChestOpenPanel::Setup(ChestType type) {
  for (const Ref<ChestOpenView>& view : _views) {
    if (view->Type() != type) continue;
    view->SetActive(true);
    view->SetPrizes();
    return view;
  }
  return nullptr;
}

}  // namespace Korvane::Gushmore

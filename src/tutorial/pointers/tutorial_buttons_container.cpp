/*
 * Keeps one marker per type from a scan of the scenes, and scans again when a lookup meets no
 * entry or an empty handle.
 */
#include "tutorial/pointers/tutorial_buttons_container.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace Korvane::Gushmore {

void TutorialButtonsContainer::CatchButtons() {
  // Without this, emplace would keep a dead handle under its type and a new scan could not replace
  // it.
  _container.clear();
  for (const auto& button : Scenes::FindAll<TutorialButton>()) _container.emplace(button->TutorialButtonID(), button);
}

Ref<TutorialButton> TutorialButtonsContainer::GetTutorialButton(TutorialButtonType type) {
  // Some buttons appear after their scene has woken.
  if (!_container.contains(type) || !_container.at(type)) CatchButtons();
  if (_container.contains(type)) return _container.at(type);
  Log::Error("The tutorial finds no {} in the scene '{}'", type, Scenes::ActiveName());
  return nullptr;
}

}  // namespace Korvane::Gushmore

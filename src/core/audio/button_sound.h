#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// On the boot object: gives every button of the game that is not `silent` the click sound.
class ButtonSound final : public Component {
 public:
  static void PlaySound();
  /// Switch the click on or off for the buttons at and below an object.
  static void ListenChildren(const ObjectRef& object);
  static void RemoveListener(const ObjectRef& object);

 private:
  void Start() override;
};

}  // namespace Korvane::Gushmore

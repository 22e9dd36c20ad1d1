#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The base of a scene's script that answers the back key itself, in place of `NativeButtons`.
class CommonScene : public Component {
 public:
  virtual void OnBackKey() = 0;

  static void Quit() { Engine::RequestQuit(); }

 protected:
  void Update() override {
    if (Input::TakeBackKey()) OnBackKey();
  }
};

}  // namespace Korvane::Gushmore

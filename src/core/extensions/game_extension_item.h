#pragma once

#include <optional>

#include "core/extensions/game_extension_type.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Shows a piece of the interface, or a whole object, only while its feature is open.
class GameExtensionItem final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Apply(bool open, float fadeSeconds);

  GameExtensionType _gameExtensionType = GameExtensionType::NONE;
  /// A piece of the interface fades itself; otherwise `_actualParent` is switched.
  bool _isUI = true;
  Ref<Object> _actualParent;
  std::optional<bool> _applied;
  Tween _fade;
};

}  // namespace Korvane::Gushmore

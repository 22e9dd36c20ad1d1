#include "core/extensions/game_extension_item.h"

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kFadeInSeconds = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(GameExtensionItem);

void GameExtensionItem::Declare(Fields& fields) {
  fields("gameExtensionType", _gameExtensionType)("isUI", _isUI)("actualParent", _actualParent);
}

// Listening starts before the flag is read below, and an empty `_applied` differs from both true
// and false, so the first enabling always applies the flag, without a fade.
void GameExtensionItem::OnEnable() {
  GameExtensionUtils& features = Context::Features();
  features.GameExtensionStateChange.Add(this, [this](GameExtensionType type, GameExtensionState state) {
    if (type == _gameExtensionType) Apply(state == GameExtensionState::OPEN, kFadeInSeconds);
  });
  // The flag may have changed while this was switched off.
  const bool open = features.IsAvailable(_gameExtensionType);
  if (_applied != open) Apply(open, 0);
}

void GameExtensionItem::OnDisable() { Context::Features().GameExtensionStateChange.RemoveAll(this); }

void GameExtensionItem::Apply(bool open, float fadeSeconds) {
  _applied = open;
  if (!_isUI) {
    _actualParent->SetActive(open);
    return;
  }
  // Touch follows the flag at once, even while the piece is still fading in.
  Self().SetTouchable(open);
  // A fade in that is still running would bring the piece back after it was hidden. Opening on a
  // change takes 0.5 seconds, closing none.
  _fade.Kill();
  _fade = Tween::Fade(GetObject(), open ? 1 : 0, open ? fadeSeconds : 0);
}

}  // namespace Korvane::Gushmore

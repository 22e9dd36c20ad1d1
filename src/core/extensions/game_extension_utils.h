#pragma once

#include <set>

#include "core/extensions/game_extension_state.h"
#include "core/extensions/game_extension_type.h"
#include "engine/base/event.h"

namespace Korvane::Gushmore {

class AbstractDataHelper;

/// The saved flags of the features that have been opened to the player.
class GameExtensionUtils final {
 public:
  explicit GameExtensionUtils(AbstractDataHelper& store);

  bool IsAvailable(GameExtensionType type) const { return _open.contains(type); }
  /// A change broadcasts `GAME_EXTENSIONS_CHANGED` with `EXTENSION` and `STATE`, before `IsAvailable` shows it.
  void SetStateForGameExtension(GameExtensionType type, GameExtensionState state);
  /// Reads the flags from the store again, announcing nothing.
  void Reload();
  /// Logs every flag.
  void ShowDictionary() const;

  /// Raised whenever a flag is set, changed or not.
  Event<GameExtensionType, GameExtensionState> GameExtensionStateChange;

 private:
  AbstractDataHelper& _store;
  std::set<GameExtensionType> _open;
};

}  // namespace Korvane::Gushmore

/*
 * Mirrors the saved flags in a set of open features, so that asking for one does not touch the
 * store. Setting a flag writes the store first, then broadcasts a real change, then updates the
 * set, and raises the event last.
 */
#include "core/extensions/game_extension_utils.h"

#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

// The text of the type is part of the saved key; if it changes, the flag saved under the old text
// is no longer found.
std::string KeyOf(GameExtensionType type) { return Concat("GameExtensionUtils.GAME_EXTENSION_STATE_KEY_", type); }

}  // namespace

GameExtensionUtils::GameExtensionUtils(AbstractDataHelper& store) : _store(store) { Reload(); }

void GameExtensionUtils::SetStateForGameExtension(GameExtensionType type, GameExtensionState state) {
  _store.SetLong(KeyOf(type), static_cast<int>(state));
  const bool open = state == GameExtensionState::OPEN;
  // Only open or not open counts here: going from NONE to CLOSED saves a new number but broadcasts
  // nothing.
  if (open != IsAvailable(type)) {
    Messenger::Broadcast(MessengerKeys::GAME_EXTENSIONS_CHANGED,
                         Bundle().Set(MessengerKeys::EXTENSION, type).Set(MessengerKeys::STATE, open));
  }
  if (open) {
    _open.insert(type);
  } else {
    _open.erase(type);
  }
  GameExtensionStateChange.Invoke(type, state);
}

void GameExtensionUtils::Reload() {
  _open.clear();
  for (const auto type : EnumValues<GameExtensionType>()) {
    if (_store.GetLong(KeyOf(type)) == static_cast<int>(GameExtensionState::OPEN)) _open.insert(type);
  }
}

void GameExtensionUtils::ShowDictionary() const {
  for (const auto type : EnumValues<GameExtensionType>()) {
    if (type != GameExtensionType::NONE) Log::Info("GameExtensionType: {0} || IsOpen: {1}", type, IsAvailable(type));
  }
}

}  // namespace Korvane::Gushmore

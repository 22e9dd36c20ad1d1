/*
 * Keeps a payload as a list with at most one entry per key, searched from the front.
 */
#include "core/messaging/bundle.h"

#include <stdexcept>

#include "engine/base/format.h"

namespace Korvane::Gushmore {

// Drops an earlier value of the key first, since Find stops at the first match and would return
// the old one.
Bundle& Bundle::Put(MessengerKeys key, std::any value) {
  std::erase_if(_data, [key](const auto& entry) { return entry.first == key; });
  _data.emplace_back(key, std::move(value));
  return *this;
}

// The pointer lasts until the next Put, which can move the entries.
const std::any* Bundle::Find(MessengerKeys key) const {
  for (const auto& [entryKey, value] : _data) {
    if (entryKey == key) return &value;
  }
  return nullptr;
}

void Bundle::ThrowWrongKind(MessengerKeys key) {
  throw std::logic_error(Format("The payload's {0} is read as another kind than it was stored as", key));
}

}  // namespace Korvane::Gushmore

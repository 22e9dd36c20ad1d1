/*
 * Routes messages through one channel per key, held in shared state that adding, removing and
 * broadcasting all reach. A channel has two lists, and a listener goes into one or the other
 * depending on whether it takes the payload. A channel comes into being the first time its key is
 * used, be it for a broadcast or a removal.
 */
#include "core/messaging/messenger.h"

#include <unordered_map>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct Channel {
  Event<> plain;
  Event<const Bundle&> payload;
};

// Channels are never erased, so a reference to one holds throughout a broadcast.
auto& Channels() { return Statics::Get<std::unordered_map<MessengerKeys, Channel>>(); }

}  // namespace

void Messenger::AddListener(MessengerKeys key, BroadcastHandler handler) {
  PlainListeners(key).Add(std::move(handler));
}

void Messenger::AddListener(MessengerKeys key, BroadcastBundleHandler handler) {
  PayloadListeners(key).Add(std::move(handler));
}

void Messenger::RemoveListeners(MessengerKeys key, const Tracked* owner) {
  PlainListeners(key).RemoveAll(owner);
  PayloadListeners(key).RemoveAll(owner);
}

void Messenger::RemoveListeners(const Tracked* owner) {
  // The keys come from the map itself, so the nested call inserts nothing; an insertion could
  // rehash the map and invalidate this loop.
  for (const auto& [key, channel] : Channels()) RemoveListeners(key, owner);
}

void Messenger::Broadcast(MessengerKeys key, const Bundle& bundle) {
  const Channel& channel = Channels()[key];
  channel.plain.Invoke();
  channel.payload.Invoke(bundle);
}

Event<>& Messenger::PlainListeners(MessengerKeys key) { return Channels()[key].plain; }

Event<const Bundle&>& Messenger::PayloadListeners(MessengerKeys key) { return Channels()[key].payload; }

}  // namespace Korvane::Gushmore

#pragma once

#include <type_traits>

#include "core/messaging/bundle.h"
#include "core/messaging/messenger_keys.h"
#include "engine/base/event.h"

namespace Korvane::Gushmore {

/// The message bus. A broadcast calls the plain listeners, then those that take the payload, and only then returns.
class Messenger final {
 public:
  using BroadcastHandler = Action;
  using BroadcastBundleHandler = Callback<const Bundle&>;

  /// `function` is a method of `owner` or a lambda, taking nothing or a `const Bundle&`. It goes when its owner does.
  template <class Owner, class Function>
  static void AddListener(MessengerKeys key, Owner* owner, Function function) {
    ListenersFor<Owner, Function>(key).Add(owner, std::move(function));
  }

  static void AddListener(MessengerKeys key, BroadcastHandler handler);
  static void AddListener(MessengerKeys key, BroadcastBundleHandler handler);

  /// Removes the latest listener that calls this method on this object.
  template <class Owner, class Method>
  static void RemoveListener(MessengerKeys key, Owner* owner, Method method) {
    ListenersFor<Owner, Method>(key).Remove(owner, method);
  }

  /// Removes the owner's listeners, lambdas included, of one message or of all.
  static void RemoveListeners(MessengerKeys key, const Tracked* owner);
  static void RemoveListeners(const Tracked* owner);

  static void Broadcast(MessengerKeys key, const Bundle& bundle = {});

 private:
  template <class Owner, class Function>
  static auto& ListenersFor(MessengerKeys key) {
    if constexpr (std::conditional_t<std::is_member_function_pointer_v<Function>, std::is_invocable<Function, Owner*>,
                                     std::is_invocable<Function&>>::value) {
      return PlainListeners(key);
    } else {
      return PayloadListeners(key);
    }
  }

  static Event<>& PlainListeners(MessengerKeys key);
  static Event<const Bundle&>& PayloadListeners(MessengerKeys key);
};

}  // namespace Korvane::Gushmore

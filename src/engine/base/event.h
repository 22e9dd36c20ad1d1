#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

/// A list of listeners, called in order from a snapshot; a listener goes when its owner does.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    if (listener) Edit().push_back(std::move(listener));
  }

  template <class Owner, class Function>
  void Add(const Owner& owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  /// Removes the latest listener that calls this method on this object.
  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    auto& listeners = Edit();
    for (auto index = std::ssize(listeners) - 1; index >= 0; --index) {
      if (listeners.begin()[index].Calls(owner, MethodId(method))) {
        listeners.erase(listeners.begin() + index);
        return;
      }
    }
  }

  /// Removes every listener of this owner, lambdas included.
  void RemoveAll(const Tracked* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.GetOwner() == owner; });
  }

  void Clear() { _listeners.reset(); }

  bool HasListeners() const {
    return _listeners && std::any_of(_listeners->begin(), _listeners->end(),
                                     [](const Listener& listener) { return static_cast<bool>(listener); });
  }

  void Invoke(Args... args) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  std::vector<Listener>& Edit() {
    if (!_listeners) {
      _listeners = std::make_shared<std::vector<Listener>>();
    } else if (_listeners.use_count() > 1) {
      _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    std::erase_if(*_listeners, [](const Listener& listener) { return !listener; });
    return *_listeners;
  }

  std::shared_ptr<std::vector<Listener>> _listeners;
};

}  // namespace Korvane::Gushmore

#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace Korvane::Gushmore {

/// Identifies a member function, so that a listener can be found again by (object, method).
class MethodId {
 public:
  MethodId() = default;

  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  explicit MethodId(Method method) {
    static_assert(sizeof(Method) <= sizeof(_bytes));
    std::memcpy(_bytes.data(), &method, sizeof(Method));
  }

  bool operator==(const MethodId&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> _bytes{};
};

/// A function bound to an owner: once the owner is freed, calling it does nothing.
///
/// Written `{this, &Lamp::Blink}` or `{this, [this] { ... }}`. The function takes all of `Args` or none of them.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Tracked> Owner, class Function>
  Callback(Owner* owner, Function function) : _owner(owner), _lifetime(owner->Lifetime()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      _method = MethodId(function);
      if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
        _function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
      } else {
        _function = [owner, function](Args...) { (owner->*function)(); };
      }
    } else {
      Assign(std::move(function));
    }
  }

  template <class Owner, class Function>
  Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

  /// A callback without an owner. It may capture values and `Ref`s, never a pointer or `this`.
  template <class Function>
  static Callback Unowned(Function function) {
    Callback callback;
    callback.Assign(std::move(function));
    return callback;
  }

  /// True while calling it would do something.
  explicit operator bool() const { return _function && (_owner == nullptr || !_lifetime.expired()); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may well replace the variable that it is being called through.
    const auto function = _function;
    function(std::forward<Args>(args)...);
  }

  const Tracked* GetOwner() const { return _lifetime.expired() ? nullptr : _owner; }
  bool Calls(const Tracked* owner, MethodId method) const { return GetOwner() == owner && _method == method; }

 private:
  template <class Function>
  void Assign(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      _function = std::move(function);
    } else {
      _function = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  std::function<void(Args...)> _function;
  const Tracked* _owner = nullptr;
  std::weak_ptr<const void> _lifetime;
  MethodId _method;
};

using Action = Callback<>;

}  // namespace Korvane::Gushmore

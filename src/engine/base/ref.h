#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Korvane::Gushmore {

/// Base of everything that can be held by a `Ref` or own a callback.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  /// Expires when this object is freed.
  std::weak_ptr<const void> Lifetime() const { return _lifetime; }

 protected:
  /// Cuts every handle and callback off ahead of the destructors.
  void EndLifetime() { _lifetime.reset(); }

 private:
  std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

[[noreturn]] void ThrowDeadRef();

/// A weak handle: tests false once its target is freed, and throws when dereferenced then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
    if (target != nullptr) _lifetime = target->Lifetime();
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target or null, for use within the current call only.
  T* Get() const { return _lifetime.expired() ? nullptr : _target; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (_lifetime.expired()) ThrowDeadRef();
    return *_target;
  }
  explicit operator bool() const { return !_lifetime.expired(); }

  /// The same target as a more derived type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _lifetime;
};

}  // namespace Korvane::Gushmore

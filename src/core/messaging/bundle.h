#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/messaging/messenger_keys.h"

namespace Korvane::Gushmore {

/// The payload of a message: `Bundle().Set(MessengerKeys::UPDATED_VALUE, count)`.
///
/// A value is read back as the kind it was stored as: any integer, any fraction, any enumeration, a flag, a text, or
/// exactly the class given (a `Ref<T>` for an object). Another kind throws; a missing key reads as `T{}`.
class Bundle final {
 public:
  template <class T>
  Bundle& Set(MessengerKeys key, T value) {
    static_assert(!std::is_pointer_v<T> || std::is_same_v<T, const char*>, "Send a Ref, not a pointer");
    return Put(key, static_cast<Stored<T>>(std::move(value)));
  }

  template <class T>
  T Get(MessengerKeys key) const {
    const std::any* value = Find(key);
    if (value == nullptr) return T{};
    const auto* stored = std::any_cast<Stored<T>>(value);
    if (stored == nullptr) ThrowWrongKind(key);
    return static_cast<T>(*stored);
  }

  bool HasValue(MessengerKeys key) const { return Find(key) != nullptr; }

 private:
  enum class EnumMember : int {};

  template <class T>
  static auto StoredKind() {
    if constexpr (std::is_enum_v<T>) {
      return std::type_identity<EnumMember>();
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      return std::type_identity<std::int64_t>();
    } else if constexpr (std::is_floating_point_v<T>) {
      return std::type_identity<double>();
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::type_identity<std::string>();
    } else {
      return std::type_identity<T>();
    }
  }

  template <class T>
  using Stored = typename decltype(StoredKind<T>())::type;

  Bundle& Put(MessengerKeys key, std::any value);
  const std::any* Find(MessengerKeys key) const;
  [[noreturn]] static void ThrowWrongKind(MessengerKeys key);

  std::vector<std::pair<MessengerKeys, std::any>> _data;
};

}  // namespace Korvane::Gushmore

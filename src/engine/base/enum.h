#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose member names can be looked up. Explicit values must be decimal literals.
#define GUSHMORE_ENUM(Name, ...)         \
  enum class Name : int { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

/// `GUSHMORE_ENUM` for use inside a class.
#define GUSHMORE_NESTED_ENUM(Name, ...)  \
  enum class Name : int { __VA_ARGS__ }; \
  friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace Korvane::Gushmore {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

/// The names and values of one enumeration, read from its declaration.
class EnumTable {
 public:
  struct Member {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Member>& Members() const { return _members; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  bool Contains(long long value) const;

 private:
  std::vector<Member> _members;
};

/// The member's name; the number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The member with this (usually saved) number, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromNumber(long long value) {
  return EnumTable::Of<E>().Contains(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace Korvane::Gushmore

#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/content/element.h"

namespace Korvane::Gushmore {

class Fields;

/// Originals to their copies.
using CloneMap = std::unordered_map<const Tracked*, Ref<Tracked>>;

/// Finds what a "#name" stands for: the object, or the first of its components, that `accepts` is true of.
using ReferenceResolver = std::function<Tracked*(const Attribute& reference, bool (*accepts)(Tracked*))>;

/// A struct with fields of its own, written as a child element.
template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Declare(fields);
};

/// A type that reads itself from an attribute (a sprite, a term, a template, a curve).
template <class T>
concept SelfReading = requires(const Attribute& attribute) {
  T::FromAttribute(attribute);
};

void ReadValue(const Attribute& attribute, bool& value);
void ReadValue(const Attribute& attribute, int& value);
void ReadValue(const Attribute& attribute, std::int64_t& value);
void ReadValue(const Attribute& attribute, float& value);
void ReadValue(const Attribute& attribute, double& value);
void ReadValue(const Attribute& attribute, std::string& value);
/// "x y", or one number for both.
void ReadValue(const Attribute& attribute, Vec2& value);
/// "left bottom right top".
void ReadValue(const Attribute& attribute, Rect& value);
/// "#rrggbb", "#rrggbbaa", or a name of the palette with an optional alpha, as in "ink/0.5".
void ReadValue(const Attribute& attribute, Color& value);

/// The members of a component, data asset or record that content files may set.
class Fields {
 public:
  using PlainValue = std::variant<bool, std::int64_t, double, std::string>;

  template <class T>
  Fields& operator()(std::string_view name, T& member) {
    _fields.push_back({name, &member, &kOperations<T>});
    return *this;
  }

  template <Record T>
  static Fields Of(T& owner) {
    Fields fields;
    owner.Declare(fields);
    return fields;
  }

  /// Sets the members from an element's attributes and children; throws `ContentError`.
  void Read(const Element& element, const ReferenceResolver& resolve) const;
  /// Takes the values of another instance of the same class; references into what was cloned follow to the copies.
  void CopyFrom(const Fields& original, const CloneMap& copies) const;
  /// The numbers, flags, texts and enumerations.
  std::vector<std::pair<std::string, PlainValue>> PlainValues() const;

 private:
  struct Operations {
    void (*readAttribute)(void* member, const Attribute&, const ReferenceResolver&);
    void (*readElement)(void* member, const Element&, const ReferenceResolver&);
    void (*copy)(void* member, const void* original, const CloneMap&);
    std::optional<PlainValue> (*describe)(const void* member);
  };

  struct Field {
    std::string_view name;
    void* member;
    const Operations* operations;
  };

  template <class T, template <class...> class Wrapper>
  struct Is : std::false_type {};
  template <template <class...> class Wrapper, class... Args>
  struct Is<Wrapper<Args...>, Wrapper> : std::true_type {};

  template <class T>
  static void FromAttribute(T& value, const Attribute& attribute, const ReferenceResolver& resolve) {
    if constexpr (Is<T, Ref>::value) {
      using Target = decltype(value.Get());
      const auto accepts = [](Tracked* candidate) { return dynamic_cast<Target>(candidate) != nullptr; };
      value = dynamic_cast<Target>(Resolve(attribute, resolve, accepts));
    } else if constexpr (Is<T, std::vector>::value) {
      value.clear();
      for (const Attribute& item : SplitList(attribute, std::same_as<typename T::value_type, Vec2>)) {
        typename T::value_type read{};
        FromAttribute(read, item, resolve);
        value.push_back(std::move(read));
      }
    } else if constexpr (Is<T, std::optional>::value) {
      value.reset();
      if (!attribute.value.empty()) FromAttribute(value.emplace(), attribute, resolve);
    } else if constexpr (NamedEnum<T>) {
      value = static_cast<T>(ReadEnum(attribute, EnumTable::Of<T>()));
    } else if constexpr (SelfReading<T>) {
      value = T::FromAttribute(attribute);
    } else if constexpr (Record<T>) {
      attribute.place.Fail("'" + attribute.name + "' is written as a child element");
    } else {
      ReadValue(attribute, value);
    }
  }

  template <class T>
  static void FromElement(T& value, const Element& element, const ReferenceResolver& resolve) {
    if constexpr (Is<T, std::vector>::value) {
      typename T::value_type read{};
      FromElement(read, element, resolve);
      value.push_back(std::move(read));
    } else if constexpr (Record<T>) {
      Of(value).Read(element, resolve);
    } else {
      element.place.Fail("'" + element.name + "' is written as an attribute");
    }
  }

  template <class T>
  static void Relink([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& copies) {
    if constexpr (Is<T, Ref>::value) {
      const auto found = copies.find(value.Get());
      if (found != copies.end()) value = dynamic_cast<decltype(value.Get())>(found->second.Get());
    } else if constexpr (Is<T, std::vector>::value && !std::same_as<T, std::vector<bool>>) {
      for (auto& item : value) Relink(item, copies);
    } else if constexpr (Record<T>) {
      Of(value).CopyFrom(Of(value), copies);
    }
  }

  template <class T>
  static std::optional<PlainValue> Describe([[maybe_unused]] const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>)
      return value;
    else if constexpr (std::integral<T>)
      return static_cast<std::int64_t>(value);
    else if constexpr (std::floating_point<T>)
      return static_cast<double>(value);
    else if constexpr (NamedEnum<T>)
      return EnumName(value);
    else
      return std::nullopt;
  }

  template <class T>
  static constexpr Operations kOperations{
      [](void* member, const Attribute& attribute, const ReferenceResolver& resolve) {
        FromAttribute(*static_cast<T*>(member), attribute, resolve);
      },
      [](void* member, const Element& element, const ReferenceResolver& resolve) {
        FromElement(*static_cast<T*>(member), element, resolve);
      },
      [](void* member, const void* original, const CloneMap& copies) {
        Relink(*static_cast<T*>(member) = *static_cast<const T*>(original), copies);
      },
      [](const void* member) { return Describe(*static_cast<const T*>(member)); }};

  static Tracked* Resolve(const Attribute& attribute, const ReferenceResolver& resolve, bool (*accepts)(Tracked*));
  static int ReadEnum(const Attribute& attribute, const EnumTable& table);
  static std::vector<Attribute> SplitList(const Attribute& attribute, bool commasOnly);
  const Field& Require(const std::string& name, const Element& owner, const SourcePlace& place) const;

  std::vector<Field> _fields;
};

}  // namespace Korvane::Gushmore

#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/content/fields.h"

namespace Korvane::Gushmore {

/// The name of a content attribute, given as a template argument.
template <std::size_t N>
struct AttributeName {
  // Not explicit, so that the name is written as a plain string literal.
  constexpr AttributeName(const char (&name)[N]) { std::copy_n(name, N, text); }

  char text[N];
};

/// A row of a content table that gives one kind its value, written `type="KIND" Name="value"`.
template <class Kind, class Value, AttributeName Name>
struct KindRow {
  void Declare(Fields& fields) { fields("type", type)(Name.text, value); }

  Kind type{};
  Value value{};
};

}  // namespace Korvane::Gushmore

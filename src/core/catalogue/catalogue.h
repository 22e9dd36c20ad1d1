#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {

/// The row of a table whose `type` is this member; throws `std::out_of_range`, naming it, when there is none.
template <class Row, NamedEnum E>
const Row& RowOf(const std::vector<Row>& rows, E type) {
  for (const Row& row : rows) {
    if (row.type == type) return row;
  }
  throw std::out_of_range(EnumName(type));
}

/// The member of this name in any case; throws `std::invalid_argument` when there is none.
template <NamedEnum E>
E MemberNamed(std::string_view name) {
  const std::string wanted = ToLower(std::string(name));
  for (const E member : EnumValues<E>()) {
    if (ToLower(EnumName(member)) == wanted) return member;
  }
  throw std::invalid_argument(std::string(name));
}

}  // namespace Korvane::Gushmore

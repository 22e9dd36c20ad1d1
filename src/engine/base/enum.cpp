/*
 * Turns the text of an enumerator list into name and number pairs and searches them in both
 * directions. Lookups run through the members in declaration order, so of two names with one
 * number `NameOf` gives the first.
 */
#include "engine/base/enum.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace Korvane::Gushmore {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string& entry : Split(declaration, ",")) {
    const auto words = Split(entry, " =");
    if (words.empty()) continue;
    // Counting goes on from an explicit value: "A, B = 5, C" gives 0, 5 and 6.
    if (words.size() > 1) next = std::stoi(words[1]);
    _members.push_back({words[0], next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  const auto found = std::ranges::find(_members, value, &Member::value);
  return found == _members.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(_members, name, &Member::name);
  return found == _members.end() ? std::nullopt : std::optional(found->value);
}

bool EnumTable::Contains(long long value) const {
  return std::ranges::any_of(_members, [value](const Member& member) { return member.value == value; });
}

}  // namespace Korvane::Gushmore

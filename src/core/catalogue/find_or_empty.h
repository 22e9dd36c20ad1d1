#pragma once

#include <algorithm>
#include <vector>

namespace Korvane::Gushmore {

/// The first record whose `member` equals `key`, or one with nothing set.
template <class Record, class Member, class Key>
const Record& FindOrEmpty(const std::vector<Record>& records, Member Record::*member, const Key& key) {
  static const Record empty{};
  const auto found = std::ranges::find(records, key, member);
  return found != records.end() ? *found : empty;
}

}  // namespace Korvane::Gushmore

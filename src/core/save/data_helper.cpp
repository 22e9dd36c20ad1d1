/*
 * Holds the saved game in memory, a map for each table, and hands every change on to the
 * container. `Write` builds a row with its hash and gives it to `Set`, which saves and remembers
 * it; rows passed to `Set` or `ApplyData` keep the hash they bring. The hash is made here by
 * `Digest`, not by `RowHash`, and the two must agree for the same row.
 */
#include "core/save/data_helper.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/math/math_a.h"
#include "core/save/data_container.h"
#include "engine/base/format.h"
#include "platform/md5.h"

namespace Korvane::Gushmore {
namespace {

// The enum's values run from 0 in the order of `kSaveTables`, so they serve as places in
// `_tables`.
std::size_t IndexOf(SaveTable table) { return static_cast<std::size_t>(table); }

std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::string Digest(const std::string& text) { return text.empty() ? text : Md5Hex(text); }

}  // namespace

DataHelper::DataHelper(std::unique_ptr<IDataContainer> container) : _container(std::move(container)) {
  // Loaded rows go straight into memory; `Set` would send them back to the container.
  for (SaveRecord& record : _container->GetData()) Remember(std::move(record));
}

DataHelper::~DataHelper() = default;

template <class T>
T DataHelper::Read(SaveTable table, std::string_view prefName) const {
  const SaveRecord* record = Get(table, prefName);
  return record != nullptr ? std::get<T>(record->value) : T{};
}

template <class T>
T DataHelper::Write(SaveTable table, std::string_view prefName, T value) {
  SaveRecord record{table, std::string(prefName), value, {}};
  // For the key `gold` and the value 25 the digest is that of `gold25`. The save file check
  // compares it with `RowHash` when an index lacks the row, and a difference there has the whole
  // file refused.
  if (HasHash(table)) record.hash = Digest(record.prefName + ToText(value));
  Set(std::move(record));
  return value;
}

std::int64_t DataHelper::GetLong(std::string_view prefName) const {
  return Read<std::int64_t>(SaveTable::HashedLong, prefName);
}

std::int64_t DataHelper::SetLong(std::string_view prefName, std::int64_t value) {
  return Write(SaveTable::HashedLong, prefName, value);
}

std::int64_t DataHelper::AppendLong(std::string_view prefName, std::int64_t value, std::int64_t min, std::int64_t max) {
  return SetLong(prefName, MathA::Clamp(WrappingAdd(GetLong(prefName), value), min, max));
}

bool DataHelper::HasKey(std::string_view prefName) const { return Get(SaveTable::HashedLong, prefName) != nullptr; }

double DataHelper::GetDouble(std::string_view prefName) const {
  // A damaged save or a cloud copy can hold what no arithmetic recovers from.
  const double value = Read<double>(SaveTable::HashedDouble, prefName);
  using Limits = std::numeric_limits<double>;
  // Comparisons with NaN are false, so `std::clamp` would return it unchanged; it needs a test of
  // its own.
  return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

double DataHelper::SetDouble(std::string_view prefName, double value) {
  return Write(SaveTable::HashedDouble, prefName, value);
}

double DataHelper::AppendDouble(std::string_view prefName, double value, double min, double max) {
  // The sum starts from what `GetDouble` mends, so a stored NaN counts as 0 instead of spoiling
  // every later sum.
  return SetDouble(prefName, MathA::Clamp(GetDouble(prefName) + value, min, max));
}

std::string DataHelper::GetString(std::string_view prefName) const {
  return Read<std::string>(SaveTable::HashedString, prefName);
}

void DataHelper::SetString(std::string_view prefName, std::string value) {
  Write(SaveTable::HashedString, prefName, std::move(value));
}

std::int64_t DataHelper::GetPrefLong(std::string_view prefName) const {
  return Read<std::int64_t>(SaveTable::PrefLong, prefName);
}

void DataHelper::SetPrefLong(std::string_view prefName, std::int64_t value) {
  Write(SaveTable::PrefLong, prefName, value);
}

std::int64_t DataHelper::AppendPrefLong(std::string_view prefName, std::int64_t value) {
  // There are no limits here: a sum past either end of the range wraps round and is stored so.
  return Write(SaveTable::PrefLong, prefName, WrappingAdd(GetPrefLong(prefName), value));
}

const SaveRecord* DataHelper::Get(SaveTable table, std::string_view prefName) const {
  const Rows& rows = _tables[IndexOf(table)];
  const auto row = rows.find(prefName);
  return row != rows.end() ? &row->second : nullptr;
}

void DataHelper::Set(SaveRecord record) {
  // Saved first, since the next line moves the record away.
  _container->Save(record);
  Remember(std::move(record));
}

void DataHelper::Delete(const SaveRecord& record) {
  _container->Delete(record);
  // The key is copied because `record` may itself live in this map, where the erase destroys it;
  // nothing may read `record` afterwards.
  _tables[IndexOf(record.table)].erase(std::string(record.prefName));
}

SaveData DataHelper::GetData() const {
  SaveData data;
  for (const Rows& rows : _tables) {
    for (const auto& [key, record] : rows) data.push_back(record);
  }
  // Hash maps give their rows in no set order, so the list is sorted to depend on the content
  // alone.
  std::ranges::sort(data, {}, [](const SaveRecord& record) { return std::tie(record.table, record.prefName); });
  return data;
}

void DataHelper::ApplyData(const SaveData& data) {
  // Clearing first removes the rows that `data` lacks, which `Set` alone would leave behind.
  Clear();
  for (const SaveRecord& record : data) Set(record);
}

void DataHelper::Clear() {
  for (Rows& rows : _tables) rows.clear();
  _container->Clear();
}

void DataHelper::Remember(SaveRecord record) {
  // Takes the place in the map while `prefName` is still whole; the move below may empty it.
  SaveRecord& row = _tables[IndexOf(record.table)][record.prefName];
  row = std::move(record);
}

}  // namespace Korvane::Gushmore

/*
 * Answers reads from one in-memory map per table and sends each change to the container as well.
 * The typed getters and setters go through `Read` and `Write`, which end in `Get` and `Set`;
 * `Write` adds the hash, while `Set` takes the row as given. The constructor loads the container's
 * rows before any change can be queued.
 */
#include "core/save/abstract_data_helper.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/math/math_a.h"
#include "core/save/data_container.h"
#include "core/save/sqlite_data_container.h"

namespace Korvane::Gushmore {
namespace {

std::size_t IndexOf(SaveTable table) { return static_cast<std::size_t>(table); }

// Signed overflow is undefined in an ordinary addition, so the sum is made unsigned, where it
// wraps: INT64_MAX plus 1 gives INT64_MIN.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace

AbstractDataHelper::AbstractDataHelper(std::unique_ptr<IDataContainer> container) : _container(std::move(container)) {
  // `Remember` rather than `Set`, which would queue every loaded row for writing again.
  for (SaveRecord& record : _container->GetData()) Remember(std::move(record));
}

// Defined here because the header only declares `IDataContainer`, and `unique_ptr` needs the whole
// type to delete it.
AbstractDataHelper::~AbstractDataHelper() = default;

std::unique_ptr<IDataContainer> AbstractDataHelper::GetNewDataContainer(const std::filesystem::path& file) {
  return std::make_unique<SqliteDataContainer>(file);
}

template <class T>
T AbstractDataHelper::Read(SaveTable table, std::string_view prefName) const {
  const SaveRecord* record = Get(table, prefName);
  // `std::get` throws when the row holds another kind of value than its table calls for.
  return record != nullptr ? std::get<T>(record->value) : T{};
}

template <class T>
T AbstractDataHelper::Write(SaveTable table, std::string_view prefName, T value) {
  // The value is copied, not moved, since it is still hashed and returned below.
  SaveRecord record{table, std::string(prefName), value, {}};
  if (HasHash(table)) record.hash = RowHash(record.prefName, value);
  Set(std::move(record));
  return value;
}

std::int64_t AbstractDataHelper::GetLong(std::string_view prefName) const {
  return Read<std::int64_t>(SaveTable::HashedLong, prefName);
}

std::int64_t AbstractDataHelper::SetLong(std::string_view prefName, std::int64_t value) {
  return Write(SaveTable::HashedLong, prefName, value);
}

std::int64_t AbstractDataHelper::AppendLong(std::string_view prefName, std::int64_t value, std::int64_t min,
                                            std::int64_t max) {
  // With a `min` of 0, INT64_MAX plus 1 wraps to a negative sum and ends at 0, not at `max`.
  return SetLong(prefName, MathA::Clamp(WrappingAdd(GetLong(prefName), value), min, max));
}

bool AbstractDataHelper::HasKey(std::string_view prefName) const {
  return Get(SaveTable::HashedLong, prefName) != nullptr;
}

double AbstractDataHelper::GetDouble(std::string_view prefName) const {
  // A damaged save or a cloud copy can hold what no arithmetic recovers from.
  const double value = Read<double>(SaveTable::HashedDouble, prefName);
  using Limits = std::numeric_limits<double>;
  // NaN is tested first because `std::clamp` would let it through; infinities become the largest
  // finite values.
  return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

double AbstractDataHelper::SetDouble(std::string_view prefName, double value) {
  return Write(SaveTable::HashedDouble, prefName, value);
}

double AbstractDataHelper::AppendDouble(std::string_view prefName, double value, double min, double max) {
  return SetDouble(prefName, MathA::Clamp(GetDouble(prefName) + value, min, max));
}

std::string AbstractDataHelper::GetString(std::string_view prefName) const {
  return Read<std::string>(SaveTable::HashedString, prefName);
}

void AbstractDataHelper::SetString(std::string_view prefName, std::string value) {
  Write(SaveTable::HashedString, prefName, std::move(value));
}

std::int64_t AbstractDataHelper::GetPrefLong(std::string_view prefName) const {
  return Read<std::int64_t>(SaveTable::PrefLong, prefName);
}

void AbstractDataHelper::SetPrefLong(std::string_view prefName, std::int64_t value) {
  Write(SaveTable::PrefLong, prefName, value);
}

std::int64_t AbstractDataHelper::AppendPrefLong(std::string_view prefName, std::int64_t value) {
  return Write(SaveTable::PrefLong, prefName, WrappingAdd(GetPrefLong(prefName), value));
}

const SaveRecord* AbstractDataHelper::Get(SaveTable table, std::string_view prefName) const {
  const Rows& rows = _tables[IndexOf(table)];
  const auto row = rows.find(prefName);
  return row != rows.end() ? &row->second : nullptr;
}

void AbstractDataHelper::Set(SaveRecord record) {
  _container->Save(record);
  Remember(std::move(record));
}

void AbstractDataHelper::Delete(const SaveRecord& record) {
  // `record` may be the very row that `Get` returned, so the erase, which destroys that row, comes
  // last.
  _container->Delete(record);
  _tables[IndexOf(record.table)].erase(std::string(record.prefName));
}

SaveData AbstractDataHelper::GetData() const {
  SaveData data;
  for (const Rows& rows : _tables) {
    for (const auto& [key, record] : rows) data.push_back(record);
  }
  // The maps have no fixed order; sorting gives equal saves equal lists.
  std::ranges::sort(data, {}, [](const SaveRecord& record) { return std::tie(record.table, record.prefName); });
  return data;
}

void AbstractDataHelper::ApplyData(const SaveData& data) {
  // No frame ends between the clearing and the new rows, so they are stored together.
  Clear();
  for (const SaveRecord& record : data) Set(record);
}

void AbstractDataHelper::Clear() {
  for (Rows& rows : _tables) rows.clear();
  _container->Clear();
}

void AbstractDataHelper::Remember(SaveRecord record) {
  // The key is looked up before the move can empty it. An existing row is overwritten, so of
  // duplicates the last one stays.
  SaveRecord& row = _tables[IndexOf(record.table)][record.prefName];
  row = std::move(record);
}

}  // namespace Korvane::Gushmore

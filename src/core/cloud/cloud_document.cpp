/*
 * Turns a whole save into one JSON text and back. Each table becomes a member whose value is
 * itself JSON text: a list of rows with PrefName, Value and, for tables that have one, Hash. Read
 * checks that the tables and the save time are all present before it takes a row, and the table
 * decides how a value is converted. On failure it logs a warning and returns no rows, not even
 * those already read.
 */
#include "core/cloud/cloud_document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

// Not the ordered kind for reading: it copies members as it grows, and a deeply nested text would overflow the stack.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kSaveTimeMember = "SavingHelper_save_time";

std::string MemberName(SaveTable table) { return Concat("Korvane.Gushmore.Library.Data.", TableName(table)); }

// Writes compact text. Bytes that are not valid UTF-8 become replacement characters, where the
// default handler would throw.
std::string Dump(const OrderedJson& json) { return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

OrderedJson ToJson(const SaveValue& value) {
  // JSON has no numbers for these.
  if (const auto* number = std::get_if<double>(&value); number != nullptr && !std::isfinite(*number)) {
    if (std::isnan(*number)) return "NaN";
    return *number > 0 ? "Infinity" : "-Infinity";
  }
  return std::visit([](const auto& plain) { return OrderedJson(plain); }, value);
}

std::string ReadText(const Json& json) { return json.is_null() ? std::string() : json.get<std::string>(); }

double ReadDouble(const Json& json) {
  // These are the strings that ToJson writes for non-finite numbers; another string makes get
  // throw.
  if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (json == "Infinity") return std::numeric_limits<double>::infinity();
  if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
  return json.get<double>();
}

std::int64_t ReadLong(const Json& json) {
  // Rejects fractions, and unsigned values beyond the signed range: 9223372036854775807 passes,
  // while 9223372036854775808 would turn negative in the conversion.
  if (!json.is_number_integer() || (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX)) {
    throw std::invalid_argument("a value is no 64-bit integer");
  }
  return json.get<std::int64_t>();
}

SaveValue ReadValue(const Json& json, SaveTable table) {
  if (table == SaveTable::HashedString) return ReadText(json);
  if (table == SaveTable::HashedDouble) return ReadDouble(json);
  return ReadLong(json);
}

// The parser's own message quotes the text it stumbled over, which may be any length.
Json Parse(const std::string& text, std::string_view what) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw std::invalid_argument(Format("{} is not valid JSON (at byte {})", what, error.byte));
  }
}

void ReadTable(const Json& member, SaveTable table, SaveData& data) {
  // The member is a string that holds JSON, so it is parsed a second time; a member of another
  // type throws.
  const Json rows = Parse(member.get<std::string>(), Concat("its table ", TableName(table)));
  if (!rows.is_array()) throw std::invalid_argument("a table is no list");
  for (const Json& row : rows) {
    const std::string name = row.at("PrefName").get<std::string>();
    const SaveValue value = ReadValue(row.at("Value"), table);
    // A row may lack its hash, which is then read as empty, but a missing PrefName or Value
    // throws.
    const std::string hash = HasHash(table) && row.contains("Hash") ? ReadText(row.at("Hash")) : std::string();
    data.push_back({table, name, value, hash});
  }
}

}  // namespace

std::string CloudDocument::Write(const SaveData& data, Ticks saveTime) {
  OrderedJson document;
  for (const SaveTable table : kSaveTables) {
    OrderedJson rows = OrderedJson::array();
    for (const SaveRecord& record : data) {
      if (record.table != table) continue;
      OrderedJson& row = rows.emplace_back();
      row["PrefName"] = record.prefName;
      row["Value"] = ToJson(record.value);
      if (HasHash(table)) row["Hash"] = record.hash;
    }
    // The rows go in as text, so [{"PrefName":"a","Value":5}] is stored as a string with its
    // quotes escaped, not as a list.
    document[MemberName(table)] = Dump(rows);
  }
  document[kSaveTimeMember] = ToText(saveTime);
  return Dump(document);
}

SaveData CloudDocument::Read(std::string_view text) {
  // Empty text gives no rows and no warning, unlike text that cannot be read.
  if (text.empty()) return {};
  try {
    const Json document = Parse(std::string(text), "it");
    if (!document.is_object()) throw std::invalid_argument("it is no JSON object");
    // Every document the game writes has all of these. One without any of them would put an empty table in place of
    // the player's, as a blank game.
    const auto has = [&document](const std::string& wanted) {
      return std::ranges::any_of(document.items(), [&](const auto& member) { return ToLower(member.key()) == wanted; });
    };
    std::vector<std::string> missing;
    for (const SaveTable table : kSaveTables) {
      if (!has(ToLower(MemberName(table)))) missing.push_back(MemberName(table));
    }
    if (!has(ToLower(kSaveTimeMember))) missing.emplace_back(kSaveTimeMember);
    if (!missing.empty()) throw std::invalid_argument(Concat("it lacks ", Join(missing, ", ")));

    SaveData data;
    for (const SaveTable table : kSaveTables) {
      // Rows come out in the order of kSaveTables, whatever the order of the members in the text.
      for (const auto& [name, member] : document.items()) {
        if (ToLower(name) == ToLower(MemberName(table))) ReadTable(member, table, data);
      }
    }
    return data;
  } catch (const std::exception& error) {
    Log::Warning("The cloud save cannot be read: {0}", error.what());
    return {};
  }
}

}  // namespace Korvane::Gushmore

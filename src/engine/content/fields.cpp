/*
 * Converts attribute texts into typed members and reports what does not fit, with its file and
 * line. Fields::Read looks up each attribute and child by name and hands it to the operations of
 * the member's type, which come back here to ReadValue, Resolve, ReadEnum or SplitList. Failures
 * end in SourcePlace::Fail, which throws, so members read before the bad one keep their new
 * values.
 */
#include "engine/content/fields.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/content/palette.h"

namespace Korvane::Gushmore {
namespace {

[[noreturn]] void Refuse(const Attribute& attribute, std::string_view expected) {
  attribute.place.Fail(Format("{}=\"{}\" is not {}", attribute.name, attribute.value, expected));
}

std::vector<float> ReadNumbers(const Attribute& attribute) {
  std::vector<float> numbers;
  for (const std::string& word : Split(attribute.value)) {
    const auto number = ParseNumber(word);
    if (!number) Refuse(attribute, "made of numbers");
    numbers.push_back(static_cast<float>(*number));
  }
  return numbers;
}

}  // namespace

void ReadValue(const Attribute& attribute, bool& value) {
  // The match is exact: "True" and "1" are refused.
  if (attribute.value != "true" && attribute.value != "false") Refuse(attribute, "true or false");
  value = attribute.value == "true";
}

void ReadValue(const Attribute& attribute, std::int64_t& value) {
  const auto number = ParseInteger(attribute.value);
  if (!number) Refuse(attribute, "a whole number");
  value = *number;
}

void ReadValue(const Attribute& attribute, int& value) {
  std::int64_t wide = 0;
  ReadValue(attribute, wide);
  value = static_cast<int>(wide);
  // Catches numbers that an int cannot hold: 4294967297 would be cut to 1, which differs from the
  // wide value.
  if (value != wide) Refuse(attribute, "a small enough number");
}

void ReadValue(const Attribute& attribute, double& value) {
  const auto number = ParseNumber(attribute.value);
  if (!number) Refuse(attribute, "a number");
  value = *number;
}

void ReadValue(const Attribute& attribute, float& value) {
  double wide = 0;
  ReadValue(attribute, wide);
  value = static_cast<float>(wide);
}

void ReadValue(const Attribute& attribute, std::string& value) { value = attribute.value; }

void ReadValue(const Attribute& attribute, Vec2& value) {
  const auto numbers = ReadNumbers(attribute);
  if (numbers.empty() || numbers.size() > 2) Refuse(attribute, "one or two numbers");
  // With a single number, front and back are the same one: "3" gives (3, 3) and "3 4" gives (3,
  // 4).
  value = {numbers.front(), numbers.back()};
}

void ReadValue(const Attribute& attribute, Rect& value) {
  const auto numbers = ReadNumbers(attribute);
  if (numbers.size() != 4) Refuse(attribute, "four numbers");
  value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadValue(const Attribute& attribute, Color& value) {
  const auto color = ParseColor(attribute.value);
  if (!color) Refuse(attribute, "a colour");
  value = *color;
}

// Members that the element does not mention keep the values they had, which is how defaults work.
// A list member written as child elements grows by one item per child, while one written as an
// attribute is replaced.
void Fields::Read(const Element& element, const ReferenceResolver& resolve) const {
  for (const Attribute& attribute : element.attributes) {
    const Field& field = Require(attribute.name, element, attribute.place);
    field.operations->readAttribute(field.member, attribute, resolve);
  }
  for (const Element& child : element.children) {
    const Field& field = Require(child.name, element, child.place);
    field.operations->readElement(field.member, child, resolve);
  }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const {
  // Fields are paired by position, not by name, so both sides must have been declared by the same
  // class in the same order.
  for (std::size_t index = 0; index < _fields.size(); ++index) {
    _fields[index].operations->copy(_fields[index].member, original._fields[index].member, copies);
  }
}

std::vector<std::pair<std::string, Fields::PlainValue>> Fields::PlainValues() const {
  std::vector<std::pair<std::string, PlainValue>> values;
  for (const Field& field : _fields) {
    // Members with no plain form, such as references, lists and records, are left out.
    if (auto value = field.operations->describe(field.member)) values.emplace_back(field.name, std::move(*value));
  }
  return values;
}

Tracked* Fields::Resolve(const Attribute& attribute, const ReferenceResolver& resolve, bool (*accepts)(Tracked*)) {
  // Empty text means no object, and is accepted even where there is no resolver.
  if (attribute.value.empty()) return nullptr;
  if (!resolve || !attribute.value.starts_with('#')) Refuse(attribute, "a reference to an object");
  return resolve(attribute, accepts);
}

int Fields::ReadEnum(const Attribute& attribute, const EnumTable& table) {
  const auto value = table.ValueOf(attribute.value);
  // Offers the table's last name as an example, so the table must have at least one member.
  if (!value) Refuse(attribute, Format("a name like {}", table.Members().back().name));
  return *value;
}

std::vector<Attribute> Fields::SplitList(const Attribute& attribute, bool commasOnly) {
  std::vector<Attribute> items;
  // Lists of Vec2 split at commas only, since blanks separate the numbers within an item: "1 2, 3
  // 4" makes two items. Each item keeps the attribute's name and place, so an error in one still
  // points to the source.
  for (std::string& item : Split(attribute.value, commasOnly ? "," : ", \t\r\n")) {
    items.push_back({attribute.name, std::move(item), attribute.place});
  }
  return items;
}

const Fields::Field& Fields::Require(const std::string& name, const Element& owner, const SourcePlace& place) const {
  const auto found = std::ranges::find(_fields, name, &Field::name);
  if (found != _fields.end()) return *found;
  std::vector<std::string> known;
  for (const Field& field : _fields) known.emplace_back(field.name);
  // Lists the declared names, so that a misspelt one is easy to put right.
  place.Fail(Format("{} has no field '{}' (it has: {})", owner.name, name, Join(known, ", ")));
}

}  // namespace Korvane::Gushmore

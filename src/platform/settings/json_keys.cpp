#include "platform/settings/json_keys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>

namespace Korvane::Gushmore {
namespace {

using Json = nlohmann::json;

// Hands the parser one character at a time and remembers the last it took: when the parser reports a key, that is
// the key's closing quote.
class TrackedReader final {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedReader(const char* at, const char** last) : _at(at), _last(last) {}

  const char& operator*() const {
    *_last = _at;
    return *_at;
  }
  TrackedReader& operator++() {
    ++_at;
    return *this;
  }
  TrackedReader operator++(int) {
    TrackedReader before = *this;
    ++_at;
    return before;
  }
  bool operator==(const TrackedReader& other) const { return _at == other._at; }

 private:
  const char* _at;
  const char** _last;
};

// Follows the nesting of objects and arrays, and notes each key with its pointer and line.
class KeyCollector final : public Json::json_sax_t {
 public:
  KeyCollector(std::string_view text, std::size_t depth) : _depth(depth), _last(text.data()), _counted(text.data()) {}

  const char** Last() { return &_last; }
  std::vector<JsonKey> Take() { return std::move(_keys); }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
    _keys.clear();
    return false;
  }

  bool key(string_t& name) override {
    if (_deeper > 0) return true;
    Nest& object = _nests.back();
    object.child = object.pointer / name;
    // Counted on from the last key, as a large file may hold very many.
    _line += static_cast<std::size_t>(std::count(_counted, _last, '\n'));
    _counted = _last;
    _keys.push_back({object.child.to_string(), name, _line, !object.names.insert(name).second});
    return true;
  }

 private:
  struct Nest {
    Json::json_pointer pointer;
    bool isObject = false;
    std::set<std::string> names;
    std::size_t elements = 0;
    Json::json_pointer child;
  };

  // Makes the pointer of a value that an array holds.
  bool Value() {
    if (_deeper == 0 && !_nests.empty() && !_nests.back().isObject) {
      Nest& array = _nests.back();
      array.child = array.pointer / array.elements++;
    }
    return true;
  }

  // What is nested deeper is only counted: a path for each level would grow with the square of the depth.
  bool Open(bool isObject) {
    Value();
    if (_deeper > 0 || _nests.size() == _depth) {
      ++_deeper;
      return true;
    }
    Nest& nest = _nests.emplace_back();
    nest.pointer = _nests.size() == 1 ? Json::json_pointer() : _nests[_nests.size() - 2].child;
    nest.isObject = isObject;
    return true;
  }

  bool Close() {
    if (_deeper > 0) {
      --_deeper;
    } else {
      _nests.pop_back();
    }
    return true;
  }

  std::size_t _depth;
  std::size_t _deeper = 0;
  const char* _last;
  const char* _counted;
  std::size_t _line = 1;
  std::vector<Nest> _nests;
  std::vector<JsonKey> _keys;
};

}  // namespace

std::vector<JsonKey> KeysOf(std::string_view text, std::size_t depth) {
  KeyCollector collector(text, depth);
  const TrackedReader first(text.data(), collector.Last());
  const TrackedReader last(text.data() + text.size(), collector.Last());
  Json::sax_parse(first, last, &collector);
  return collector.Take();
}

std::string KindOfJson(std::string_view typeName) {
  if (typeName == "null") return "null";
  return (typeName == "array" || typeName == "object" ? "an " : "a ") + std::string(typeName);
}

}  // namespace Korvane::Gushmore

/*
 * Cuts, joins and replaces text byte by byte, and parses numbers without regard to the locale.
 */
#include "engine/base/strings.h"

#include <charconv>

namespace Korvane::Gushmore {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Both checks are needed: "12px" parses as 12 but stops short of the end, while empty text fails
  // outright.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (auto begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, begin);
    pieces.emplace_back(text.substr(begin, end - begin));
    // After the last piece `end` is npos, the search from there finds nothing, and the loop ends.
    begin = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not text, so that a later piece equal to the first still gets its
    // delimiter.
    if (&piece != &pieces.front()) joined += delimiter;
    joined += piece;
  }
  return joined;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Empty text is found at every position, so the loop would not end.
  if (from.empty()) return text;
  // Goes on behind the inserted text, so replacing "a" with "aa" ends.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ToLower(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return text;
}

std::string Shortened(std::string_view text, std::size_t longest) {
  if (text.size() <= longest) return std::string(text);
  // The byte at `cut` is the first one dropped. While it continues a UTF-8 letter, the cut moves
  // back to that letter's start. The dots come on top of `longest`.
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) --cut;  // Not inside a letter.
  return std::string(text.substr(0, cut)).append("...");
}

std::optional<std::int64_t> ParseInteger(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

}  // namespace Korvane::Gushmore

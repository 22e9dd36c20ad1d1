/*
 * Walks a text from front to back, turning it into one symbol per letter or sprite and a plain
 * string of the letters alone. Colour tags work as a stack whose top colours the letters that
 * follow.
 */
#include "engine/text/markup.h"

#include <bit>

#include "engine/base/log.h"
#include "engine/content/palette.h"

namespace Korvane::Gushmore {
namespace {

constexpr char32_t kReplacementLetter = 0xFFFD;

struct Decoded {
  char32_t letter;
  std::size_t length;
};

// The leading one bits of the first byte give the length. E2 82 AC starts with three: E2 leaves 2,
// and six bits from each of the others make 0x20AC. A malformed sequence uses up one byte only, so
// decoding resumes at the next. The text must not be empty.
Decoded DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return {kReplacementLetter, 1};
  char32_t letter = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return {kReplacementLetter, 1};
    letter = letter << 6 | (byte & 0x3F);
  }
  return {letter, length};
}

/// What stands between the brackets that the text starts with; empty when it starts with none.
std::string_view LeadingTag(std::string_view text) {
  if (text.front() != '[' && text.front() != '<') return {};
  const auto end = text.find(text.front() == '[' ? ']' : '>');
  return end == std::string_view::npos ? std::string_view() : text.substr(1, end - 1);
}

}  // namespace

Markup Markup::Parse(std::string_view text) {
  Markup markup;
  // The bottom entry means no colour of its own and is never popped.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    const std::string_view tag = LeadingTag(text);
    const std::string value(tag.substr(tag.find('=') + 1));
    std::size_t length = tag.size() + 2;
    if (tag.starts_with("color=")) {
      // An unknown colour is pushed as well, empty, so that its closing tag does not pop an outer
      // one.
      if (!colors.emplace_back(ParseColor(value))) Log::Error("unknown colour '{}' in a text", value);
    } else if (tag == "/color") {
      if (colors.size() > 1) colors.pop_back();
    } else if (tag.starts_with("sprite=")) {
      if (Sprite::Exists(value)) {
        markup.symbols.push_back({0, Sprite::Named(value), std::nullopt});
      } else {
        Log::Error("unknown sprite '{}' in a text", value);
      }
    } else {
      const Decoded decoded = DecodeUtf8(text);
      length = decoded.length;
      markup.symbols.push_back({decoded.letter, {}, colors.back()});
      markup.plain += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return markup;
}

}  // namespace Korvane::Gushmore

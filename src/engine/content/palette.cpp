/*
 * Turns a colour's text into a Color: hex digits are decoded directly, and names are looked up in
 * the palette data file, which is loaded when the first name is asked for. Text that fits neither
 * form gives nullopt, which leaves the error to the caller.
 */
#include "engine/content/palette.h"

#include <charconv>

#include "engine/base/strings.h"
#include "engine/content/data.h"

namespace Korvane::Gushmore {
namespace {

/// The colours that content may call by name.
struct Palette final : DataAsset {
  struct Entry {
    void Declare(Fields& fields) { fields("name", name)("value", value); }

    std::string name;
    Color value;
  };

  void Declare(Fields& fields) override { fields("color", colors); }

  std::vector<Entry> colors;
};

GUSHMORE_DATA(Palette);

std::optional<Color> ParseHex(std::string_view digits) {
  std::uint32_t bits = 0;
  const char* const end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so ending short of the end means
  // bad input.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  // Six digits get an opaque alpha: "ff8000" becomes ff8000ff, which is about (1, 0.5, 0, 1).
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 0xFF; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  const auto slash = text.find('/');
  const auto alpha = slash == std::string_view::npos ? 1.0 : ParseNumber(text.substr(slash + 1));
  for (const auto& [name, value] : Data::Get<Palette>("palette").colors) {
    // The alpha multiplies the entry's own: 0.5 on an entry with 0.8 gives 0.4. An unreadable
    // alpha matches no entry.
    if (alpha && name == text.substr(0, slash)) return value.WithAlpha(value.a * static_cast<float>(*alpha));
  }
  return std::nullopt;
}

}  // namespace Korvane::Gushmore

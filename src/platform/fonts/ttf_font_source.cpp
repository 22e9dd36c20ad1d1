/*
 * Measures and draws the letters of one font through SDL_ttf. Advances, kernings and the capital
 * height are taken at one fixed large size and divided down to fractions of an em, so they do not
 * depend on the size drawn, while Rasterise works at the pixel size it is given. Both paths get
 * their font from Sized, which opens each size once and keeps it until the source is destroyed.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/text/font_source.h"

namespace Korvane::Gushmore {
namespace {

/// The font's own units to the em: at this size its whole-pixel metrics are exact.
constexpr int kMeasuringSize = 2000;

/// The font of the content folder, read through SDL_ttf.
class TtfFontSource final : public FontSource {
 public:
  float Advance(char32_t letter) override {
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew) entry->second = ToEm(Measure(kMeasuringSize, letter).advance);
    return entry->second;
  }

  float Kerning(char32_t previous, char32_t letter) override {
    // The pair is packed with the previous letter in the high 32 bits, so AV (0x41, 0x56) and VA
    // get separate entries.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{previous} << 32 | letter);
    if (isNew) entry->second = ToEm(TTF_GetFontKerningSizeGlyphs32(Sized(kMeasuringSize), previous, letter));
    return entry->second;
  }

  float CapitalHeight() override { return ToEm(Measure(kMeasuringSize, U'H').top); }

  GlyphBitmap Rasterise(char32_t letter, int pixelSize) override {
    TTF_Font* const font = Sized(pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a whole line, widened where the letter sticks out of it; its palette indices are the coverage.
    const Metrics metrics = Measure(pixelSize, letter);
    // A letter whose left edge is at -3 gives -3 here, and one that starts at 4 gives 0, since the
    // surface then begins at the pen position.
    GlyphBitmap bitmap{
        surface->w, surface->h, std::min(metrics.left, 0), std::max(TTF_FontAscent(font), metrics.top), {}};
    for (int y = 0; y < surface->h; ++y) {
      // Rows are copied one at a time because the pitch may exceed the width, and that padding
      // must not enter the coverage.
      const auto* const row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
      bitmap.coverage.insert(bitmap.coverage.end(), row, row + surface->w);
    }
    return bitmap;
  }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  struct Closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };

  struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  // An advance of 1160 units becomes 0.58 em.
  static float ToEm(int units) { return static_cast<float>(units) / kMeasuringSize; }

  Metrics Measure(int pixelSize, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(Sized(pixelSize), letter, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
  }

  TTF_Font* Sized(int pixelSize) {
    // A failed open throws with the entry still null, so a later call for this size tries again.
    auto& font = _fonts[pixelSize];
    if (!font) {
      font.reset(TTF_OpenFont(_file.c_str(), pixelSize));
      if (!font) throw StartupError(Format("The font {} cannot be read: {}", _file.string(), TTF_GetError()));
      TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    return font.get();
  }

  // Declared before the fonts, so that SDL_ttf starts before any is opened and, as members are
  // destroyed in reverse order, quits only after all are closed.
  Library _library;
  std::filesystem::path _file = Content::Root() / "fonts" / "Lato-Black.ttf";
  std::map<int, std::unique_ptr<TTF_Font, Closer>> _fonts;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<std::uint64_t, float> _kernings;
};

// Initialising this constant is what registers the factory.
[[maybe_unused]] const bool kInstalled =
    FontSource::Install([]() -> std::unique_ptr<FontSource> { return std::make_unique<TtfFontSource>(); });

}  // namespace

}  // namespace Korvane::Gushmore

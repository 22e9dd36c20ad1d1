/*
 * Keeps the platform's opener and runs it on the first Instance call, so Install must come before;
 * an opener installed afterwards has no effect.
 */
#include "engine/text/font_source.h"

#include <stdexcept>

namespace Korvane::Gushmore {
namespace {

std::unique_ptr<FontSource> (*openFont)() = nullptr;

}  // namespace

FontSource& FontSource::Instance() {
  if (openFont == nullptr) throw std::logic_error("the platform has installed no font");
  static const std::unique_ptr<FontSource> font = openFont();
  return *font;
}

bool FontSource::Install(std::unique_ptr<FontSource> (*open)()) {
  openFont = open;
  return true;
}

}  // namespace Korvane::Gushmore

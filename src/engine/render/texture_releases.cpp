/*
 * Gathers texture ids in a set, so repeats count once, until the renderer takes them and leaves
 * the set empty.
 */
#include "engine/render/texture_releases.h"

#include <utility>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct Released {
  std::set<std::uint64_t> ids;
};

}  // namespace

void TextureReleases::Add(const Texture& texture) { Statics::Get<Released>().ids.insert(texture.id); }

std::set<std::uint64_t> TextureReleases::Take() { return std::exchange(Statics::Get<Released>().ids, {}); }

}  // namespace Korvane::Gushmore

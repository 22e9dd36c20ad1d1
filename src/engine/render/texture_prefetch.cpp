/*
 * Passes textures on to the renderer's handler, or queues them until one is set. Blueprints are
 * searched recursively for values that name a sprite.
 */
#include "engine/render/texture_prefetch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"

namespace Korvane::Gushmore {
namespace {

// Not game state: it belongs to the renderer, which outlives the games that it draws.
struct Prefetching {
  TexturePrefetch::Handler handler;
  std::vector<Texture> waiting;
};

Prefetching& Get() {
  static Prefetching prefetching;
  return prefetching;
}

}  // namespace

void TexturePrefetch::Add(const Texture& texture) {
  Prefetching& prefetching = Get();
  if (prefetching.handler) {
    prefetching.handler(texture);
  } else if (std::ranges::none_of(prefetching.waiting, [&texture](const Texture& it) { return it.id == texture.id; })) {
    // The copy keeps the texture's id, which is what the check for duplicates compares. Only the
    // queue is checked; a handler can get the same texture repeatedly.
    prefetching.waiting.push_back(texture);
  }
}

void TexturePrefetch::AddPicturesOf(const Blueprint& blueprint) {
  for (const Element& component : blueprint.components) {
    for (const Attribute& attribute : component.attributes) {
      // Any attribute may name a picture, so every value is tried. `Exists` goes first because
      // `Named` throws for ordinary values.
      if (const Sprite sprite = Sprite::Exists(attribute.value) ? Sprite::Named(attribute.value) : Sprite()) {
        Add(sprite.GetTexture());
      }
    }
  }
  for (const Blueprint& child : blueprint.children) AddPicturesOf(child);
}

void TexturePrefetch::SetHandler(Handler handler) {
  Prefetching& prefetching = Get();
  prefetching.handler = std::move(handler);
  if (!prefetching.handler) return;
  // The queue is emptied before the calls, so a handler that asks for more textures does not
  // change the list being walked.
  for (const Texture& texture : std::exchange(prefetching.waiting, {})) prefetching.handler(texture);
}

}  // namespace Korvane::Gushmore

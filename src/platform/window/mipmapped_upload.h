#pragma once

#include <span>
#include <vector>

#include "platform/pictures/bitmap.h"

struct SDL_Texture;

namespace Korvane::Gushmore {

// SDL has no mipmaps, and without them an icon shown at a fraction of its size is jagged. The levels are made beside
// the decoding: made by the graphics card, on a software renderer each would wait for everything drawn so far.

/// Each level half the size of the one before, down to a pixel.
std::vector<Bitmap> Mipmaps(const Bitmap& bitmap);

/// Puts the picture and its smaller levels into an OpenGL texture of SDL's; false where that cannot be done.
bool UploadWithMipmaps(SDL_Texture* texture, const Bitmap& bitmap, std::span<const Bitmap> smaller);

}  // namespace Korvane::Gushmore

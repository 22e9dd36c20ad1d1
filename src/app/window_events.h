#pragma once

namespace Korvane::Gushmore {

class Game;
class Window;

/// Hands the game everything that has happened to its window: mouse, fingers, keys, focus, size and closing.
void PumpWindowEvents(Window& window, Game& game);

}  // namespace Korvane::Gushmore

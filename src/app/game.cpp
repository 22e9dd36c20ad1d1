/*
 * Sets up the engine's global services around one game, passes on frames, focus, pauses and the
 * back key, and tears it all down again. The static state is reset before the clock, seed,
 * preferences and language are set, and the first scene is asked for last, once they are in place.
 */
#include "app/game.h"

#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "platform/desktop_platform.h"
#include "platform/files/content_folder.h"

namespace Korvane::Gushmore {

Game::Game(const LaunchOptions& options, const ClockSource& clock) {
  Content::SetRoot(FindContentFolder());
  _platform = std::make_unique<DesktopPlatform>(options);
  Statics::Reset();
  Clock::SetSource(&clock);
  Random::Seed(options.seed);
  Preferences::SetStore(&_platform->PreferenceFile());
  Localization::SetDefaultLanguage(Platform::Device().SystemLanguage());
  Scenes::Load(kFirstScene);
}

Game::~Game() {
  // Quitting stamps the time of leaving, so what was earned while minimised must be collected first.
  SetPaused(false);
  Engine::Shutdown();
  Statics::Reset();
}

void Game::Frame() {
  // This comes before the early return, so notifications are kept up to date while the game is
  // paused.
  _platform->UpdateNotifications(_focused);
  if (_paused) return;
  _platform->BeginFrame();
  Engine::Frame();
  _platform->EndFrame();
}

void Game::SetFocused(bool focused) {
  _focused = focused;
  Engine::SetFocused(focused);
}

void Game::SetPaused(bool paused) {
  _paused = paused;
  _platform->Mixer().SetSuspended(paused);
  Engine::SetPaused(paused);
}

void Game::PressBackKey() {
  if (!_platform->Screens().CloseTopCard()) Input::PressBackKey();
}

}  // namespace Korvane::Gushmore

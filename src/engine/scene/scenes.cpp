/*
 * Holds the name of a requested scene until ApplyPendingLoad swaps it in, and searches the objects
 * under the world's two holders. A load builds the new scene, announces the unloading, clears the
 * old scene, wakes the new one and announces it. Searches go through the persistent objects before
 * those of the scene.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/content/builder.h"
#include "engine/content/content.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace Korvane::Gushmore {
namespace {

struct SceneState {
  std::string active;
  int activeIndex = -1;
  std::optional<std::string> pending;
  Event<> onUnloading;
  Event<> onLoaded;
};

SceneState& State() { return Statics::Get<SceneState>(); }

void CollectTagged(const Object& parent, std::string_view tag, std::vector<Ref<Object>>& found) {
  for (const auto& child : parent.OwnedChildren()) {
    // Everything below an inactive object is inactive too, so skipping the whole branch misses
    // nothing.
    if (!child->IsActive()) continue;
    if (child->HasTag(tag)) found.emplace_back(child.get());
    CollectTagged(*child, tag, found);
  }
}

int CountBelow(const Object& parent) {
  int count = 0;
  // Includes destroyed objects that are not freed yet, but not the holder itself.
  for (const auto& child : parent.OwnedChildren()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

void Scenes::Load(const std::string& name) { State().pending = name; }

void Scenes::Load(int index) {
  for (const std::string& name : Content::List("scenes")) {
    if (SceneIndex(name) == index) return Load(name);
  }
  // An earlier request, if there is one, stays pending.
  Log::Error("no scene has the index {}", index);
}

bool Scenes::IsLoadPending() { return State().pending.has_value(); }
const std::string& Scenes::ActiveName() { return State().active; }
int Scenes::ActiveIndex() { return State().activeIndex; }
Event<>& Scenes::OnUnloading() { return State().onUnloading; }
Event<>& Scenes::OnLoaded() { return State().onLoaded; }

void Scenes::KeepAcrossScenes(const ObjectRef& object) {
  object->SetParent(&World::Instance().PersistentRoot(), Keep::World);
}

Ref<Object> Scenes::FindTagged(std::string_view tag) {
  const auto all = FindAllTagged(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> Scenes::FindAllTagged(std::string_view tag) {
  std::vector<Ref<Object>> found;
  for (const Object* root : Roots()) CollectTagged(*root, tag, found);
  return found;
}

Ref<Object> Scenes::FindNamed(std::string_view path) {
  for (const Object* root : Roots()) {
    // A persistent match wins even over a shallower one in the scene.
    if (auto found = root->Find(path)) return found;
  }
  return nullptr;
}

int Scenes::CountObjects() {
  return CountBelow(World::Instance().PersistentRoot()) + CountBelow(World::Instance().SceneRoot());
}

std::vector<const Object*> Scenes::Roots() {
  return {&World::Instance().PersistentRoot(), &World::Instance().SceneRoot()};
}

// The new scene is built first, so that a broken file leaves the player in the old one.
bool Scenes::ApplyPendingLoad() {
  SceneState& state = State();
  if (!state.pending) return false;
  // Cleared before building, so a broken scene is not tried again at each call, and a request made
  // by a hook during the swap is kept for the next one.
  const std::string name = *std::exchange(state.pending, std::nullopt);
  Ref<Object> built;
  try {
    built = BuildScene(name);
  } catch (const ContentError& error) {
    // Without an old scene there is nothing to go on with, so the failure becomes a StartupError,
    // which Guard lets through.
    if (state.active.empty()) throw StartupError(error.what());
    Log::Error("{}", error.what());
    return false;
  }
  Guard(nullptr, [&state] { state.onUnloading.Invoke(); });
  World::Instance().UnloadScene();
  // Changed between the two steps: hooks of the old scene still read the old name, and those of
  // the new one read the new name as they wake.
  state.active = name;
  state.activeIndex = SceneIndex(name);
  World::Instance().Wake(built->Children());
  // Wake has moved the children out, so just the emptied holder goes.
  built->Destroy();
  Guard(nullptr, [&state] { state.onLoaded.Invoke(); });
  return true;
}

}  // namespace Korvane::Gushmore

/*
 * Owns the holders at the top of the object tree and runs the components' hooks through Guard, so
 * that one failing hook does not stop the others. Objects can be built under the dormant holder
 * and are moved to the scene by Wake. A component enters the update lists when RunPendingStarts
 * starts it, so no update comes before Start. Destroyed objects wait in a queue until
 * FreeDestroyed.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/base/statics.h"
#include "engine/scene/guard.h"

namespace Korvane::Gushmore {

World::World() {
  // Set by hand, as a holder has no parent to take its state from. The dormant holder is left
  // inactive, which keeps what is built under it from waking.
  _persistent._active = true;
  _scene._active = true;
}

World& World::Instance() { return Statics::Get<World>(); }

Ref<Object> World::CreateDormant(std::string name, const Ref<Object>& dormantParent) {
  std::unique_ptr<Object> object(new Object(std::move(name)));
  Ref<Object> created = object.get();
  (dormantParent ? *dormantParent : _dormant).Adopt(std::move(object));
  return created;
}

void World::Wake(const std::vector<Ref<Object>>& roots) {
  std::vector<Ref<Component>> affected;
  for (const auto& root : roots) {
    _scene.Adopt(root->Release());
    root->PropagateActive(affected);
  }
  // Waits until all roots are in place and flagged, so that a waking component finds the other
  // roots active too.
  for (const auto& component : affected) component->Synchronise();
}

void World::RunPendingStarts() {
  // A Start may enable further components; they join a fresh list and start within the same call.
  while (!_pendingStarts.empty()) {
    for (const auto& component : std::exchange(_pendingStarts, {})) {
      // A component that was switched off and on before its start is queued twice, and one that is
      // off now is queued again when it next runs.
      if (!component || !component->_running || component->_started) continue;
      component->_started = true;
      _fixedUpdating.push_back(component);
      _updating.push_back(component);
      _lateUpdating.push_back(component);
      Guard(component.Get(), [&component] { component->Start(); });
    }
  }
}

void World::RunFixedUpdates() { RunHook(_fixedUpdating, &Component::FixedUpdate, &Component::Hooks::fixedUpdate); }
void World::RunUpdates() { RunHook(_updating, &Component::Update, &Component::Hooks::update); }
void World::RunLateUpdates() { RunHook(_lateUpdating, &Component::LateUpdate, &Component::Hooks::lateUpdate); }

void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::Hooks::*wanted) {
  std::erase_if(list, [wanted](const Ref<Component>& component) { return !component || !(component->_hooks.*wanted); });
  for (const auto& entry : list) {
    Component* const component = entry.Get();
    // A disabled component stays in the list and resumes once enabled, without a second Start.
    if (component->_running) Guard(component, [component, hook] { (component->*hook)(); });
  }
}

// Every hook runs before anything is freed, so that hooks can still read children and neighbours.
void World::FreeDestroyed() {
  std::vector<Ref<Object>> finished;
  while (!_doomed.empty()) {
    for (const auto& object : std::exchange(_doomed, {})) {
      for (Component* component : object->Collect(Search::All)) {
        // Clearing the flag gives one OnDestroy even when a parent and its child are both queued;
        // a component that never woke gets none.
        if (std::exchange(component->_awake, false)) Guard(component, [component] { component->OnDestroy(); });
      }
      finished.push_back(object);
    }
  }
  for (const auto& object : finished) {
    // The handle is empty if the object was already freed along with a parent.
    if (object) object->Release();
  }
}

void World::NotifyAll(const std::function<void(Component&)>& notify) {
  for (const Object* root : {&_scene, &_persistent}) {
    for (const auto& component : root->GetAllInChildren<Component>()) {
      // Inactive objects are not notified, as the search leaves them out.
      if (component->_awake) Guard(component.Get(), [&] { notify(*component); });
    }
  }
}

void World::NotifyPause(bool paused) {
  NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

// A hook may create objects as the scene goes; those go too.
void World::UnloadScene() {
  while (!_scene._children.empty()) {
    _scene.DestroyChildren();
    FreeDestroyed();
  }
}

void World::UnloadAll() {
  UnloadScene();
  while (!_persistent._children.empty()) {
    _persistent._children.back()->Destroy();
    FreeDestroyed();
    // Hooks of the persistent object just freed may have added objects to the scene.
    UnloadScene();
  }
}

}  // namespace Korvane::Gushmore

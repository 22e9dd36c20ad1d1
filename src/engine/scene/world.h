#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Owns every object and runs the components' hooks. The game uses `Scenes` instead.
class World {
 public:
  World();
  static World& Instance();

  Object& SceneRoot() { return _scene; }
  /// Holds the objects that outlive scenes.
  Object& PersistentRoot() { return _persistent; }

  /// An object outside the scene, where nothing wakes until it is given a place.
  Ref<Object> CreateDormant(std::string name, const Ref<Object>& dormantParent = nullptr);
  /// Moves dormant objects into the scene together, and wakes them in document order.
  void Wake(const std::vector<Ref<Object>>& roots);

  void QueueStart(Component* component) { _pendingStarts.emplace_back(component); }
  void Doom(Object* object) { _doomed.emplace_back(object); }

  void RunPendingStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void FreeDestroyed();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  void UnloadScene();
  /// The scene first, then the persistent objects, newest first.
  void UnloadAll();

 private:
  void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::Hooks::*wanted);
  void NotifyAll(const std::function<void(Component&)>& notify);

  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<Component>> _fixedUpdating;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Component>> _lateUpdating;
  std::vector<Ref<Object>> _doomed;
  Object _persistent{"persistent"};
  Object _scene{"scene"};
  Object _dormant{"dormant"};
};

}  // namespace Korvane::Gushmore

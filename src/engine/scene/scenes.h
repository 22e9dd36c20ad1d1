#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Loads scenes and searches the objects that are there.
class Scenes {
 public:
  /// Replaces the scene at the end of this frame; of several requests the last one counts.
  static void Load(const std::string& name);
  /// By the `index` attribute of the scene's file.
  static void Load(int index);
  static bool IsLoadPending();

  static const std::string& ActiveName();
  /// -1 for a scene without an index.
  static int ActiveIndex();

  /// Raised just before the old scene is taken down.
  static Event<>& OnUnloading();
  /// Raised when the new scene has woken and before it starts.
  static Event<>& OnLoaded();

  /// Makes the object a root that outlives every scene.
  static void KeepAcrossScenes(const ObjectRef& object);

  /// The first `T` on an active object, woken or not; persistent objects come first.
  template <class T>
  static Ref<T> Find() {
    for (const Object* root : Roots()) {
      if (auto found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (const Object* root : Roots()) {
      for (auto& found : root->GetAllInChildren<T>(search)) all.push_back(std::move(found));
    }
    return all;
  }

  /// The first active object with this tag.
  static Ref<Object> FindTagged(std::string_view tag);
  static std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
  /// The shallowest object of this name or path, active or not.
  static Ref<Object> FindNamed(std::string_view path);
  /// Active or not; a number that keeps growing gives a leak away.
  static int CountObjects();

  /// The holders of the persistent objects and of the scene's roots.
  static std::vector<const Object*> Roots();
  /// Carries out a requested load; the engine's loop calls this.
  static bool ApplyPendingLoad();
};

}  // namespace Korvane::Gushmore

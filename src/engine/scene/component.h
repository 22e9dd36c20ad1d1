#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/game_time.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/scene/object.h"
#include "engine/schedule/scheduler.h"

namespace Korvane::Gushmore {

/// A piece of behaviour on an object. Register each concrete one with `GUSHMORE_COMPONENT` in its source file.
class Component : public Tracked {
 public:
  /// Names the members that content files may set.
  virtual void Declare(Fields&) {}
  /// True for what makes up an object's looks and buttons, which `Clone` copies.
  virtual bool IsCloned() const { return false; }
  /// True for a window that stands over the scene.
  virtual bool IsModal() const { return false; }

  /// The name of the most derived class.
  std::string TypeName() const { return TypeNameOf(typeid(*this)); }
  Ref<Object> GetObject() const { return _object; }

  /// Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return _object->Get<T>();
  }

  /// Switches the whole object.
  void SetActive(bool active) { _object->SetActive(active); }
  bool IsActive() const { return _object->IsActive(); }
  /// Switches this component alone; its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  /// Enabled, and on an active object.
  bool IsRunning() const { return _running; }

  /// Runs the first step now. The routine ends when the object is deactivated, and does not begin on an inactive one.
  Job StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls a method or a lambda after play seconds (0 is the next frame), even if the object is inactive by then.
  template <class Function>
  Job Invoke(float seconds, Function function) {
    return Scheduler::After(seconds, Bind(function));
  }

  template <class Function>
  Job InvokeRepeating(float firstSeconds, float periodSeconds, Function function) {
    return Scheduler::Repeat(firstSeconds, periodSeconds, Bind(function));
  }

  void CancelInvokes() { Scheduler::CancelCalls(this); }

 protected:
  /// The component's own object.
  Object& Self() const { return *_object; }

 private:
  friend class Object;
  friend class World;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override a per-frame hook drops out of that hook's list at the first call.
  virtual void FixedUpdate() { _hooks.fixedUpdate = false; }
  virtual void Update() { _hooks.update = false; }
  virtual void LateUpdate() { _hooks.lateUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  template <class Function>
  Action Bind(Function function) {
    return Action(this, std::move(function));
  }

  template <class Owner, class Result>
  requires std::is_function_v<Result> Action Bind(Result Owner::*method) {
    return Action(static_cast<Owner*>(this), method);
  }

  /// Runs whichever of the wake, enable and disable hooks the present state calls for.
  void Synchronise();

  struct Hooks {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
  };

  Object* _object = nullptr;
  Hooks _hooks;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _hasRoutines = false;
};

/// A parameter that takes an object, or any component as its object.
class ObjectRef final : public Ref<Object> {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(Object* object) : Ref(object) {}
  ObjectRef(const Component* component) : Ref(component != nullptr ? component->GetObject() : nullptr) {}

  template <class T>
  ObjectRef(const Ref<T>& target) : ObjectRef(target.Get()) {}
};

}  // namespace Korvane::Gushmore

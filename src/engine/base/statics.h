#pragma once

namespace Korvane::Gushmore {

/// The one holder of mutable static state, so that a game can be stopped and another started in the same process.
///
/// Keep such state in a struct of your own and reach it with `Statics::Get<State>()`. Main thread only.
class Statics {
 public:
  /// The game's one `T`, default-constructed on first use.
  template <class T>
  static T& Get() {
    static T* instance = nullptr;
    if (instance == nullptr) {
      instance = new T();
      OnReset([] {
        delete instance;
        instance = nullptr;
      });
    }
    return *instance;
  }

  /// Destroys all state, newest first.
  static void Reset();

 private:
  static void OnReset(void (*destroy)());
};

}  // namespace Korvane::Gushmore

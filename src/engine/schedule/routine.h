#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Korvane::Gushmore {

/// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
  double playSeconds = 0;
  double realSeconds = 0;
  std::function<bool()> condition;
};

/// Play seconds: the wait stands still at time scale 0.
inline Wait Seconds(double seconds) { return {seconds, 0, {}}; }
inline Wait RealSeconds(double seconds) { return {0, seconds, {}}; }
inline Wait NextFrame() { return {}; }
/// Asks once a frame. Give the lambda a name first: g++ 12 frees the captures of a temporary in `co_await` twice.
inline Wait Until(const std::function<bool()>& condition) { return {0, 0, condition}; }

/// A coroutine that can `co_await` a `Wait` or another routine.
///
/// Write it as a member function with by-value parameters, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(const Wait& next) {
      wait = next;
      return {};
    }

    auto await_transform(Routine&& routine) {
      struct Finished : std::suspend_always {
        promise_type* outer;
        void await_resume() const { outer->EndInner(); }
      };
      inner = std::exchange(routine._handle, {});
      return Finished{{}, this};
    }

    ~promise_type() {
      if (inner) inner.destroy();
    }

    void EndInner() {
      const std::exception_ptr innerFailure = inner.promise().failure;
      std::exchange(inner, {}).destroy();
      if (innerFailure) std::rethrow_exception(innerFailure);
    }

    Wait wait;
    std::coroutine_handle<promise_type> inner;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  /// Runs up to the next wait and returns it; null when the routine has ended or `stopped` has become true.
  const Wait* Resume(const bool& stopped);

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace Korvane::Gushmore

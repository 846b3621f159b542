// Waiting routines: a behaviour's method written as a C++20 coroutine that waits on the game clock.
//
//   Routine Panel::showLater() {
//     co_await waitSeconds(1);
//     image->setShown(true);
//   }
//   ... startRoutine(showLater());
//
// Routines are resumed between physics steps (seconds, steps) or in the frame (nextFrame). They stop
// when their behaviour's object is deactivated or the behaviour is destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace qv {

enum class WaitKind { None, Seconds, Steps, Frame };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double amount = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = request; }
  void await_resume() const noexcept {}
};

// Game-clock seconds (scaled by the time scale).
inline WaitAwaiter waitSeconds(double seconds) { return {{WaitKind::Seconds, seconds}}; }
// A number of physics steps; nextStep() is one.
inline WaitAwaiter waitSteps(int steps) { return {{WaitKind::Steps, static_cast<double>(steps)}}; }
inline WaitAwaiter nextStep() { return waitSteps(1); }
// The next frame update, which also runs while the game is paused.
inline WaitAwaiter nextFrame() { return {{WaitKind::Frame, 1}}; }

}  // namespace qv

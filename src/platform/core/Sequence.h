#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended timed sequence waits for.
enum class WaitKind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until };

/// A timed sequence: a coroutine returned by a member function and started with
/// `Behaviour::StartCoroutine`. It does nothing until started.
class Sequence {
 public:
  struct promise_type {
    WaitKind waitKind = WaitKind::NextFrame;
    double wakeAt = 0;            // seconds on the clock the wait reads
    uint64_t suspendedFrame = 0;  // frame waits resume on a later frame than this
    std::function<bool()> until;

    Sequence get_return_object() {
      return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  /// Gives up ownership of the coroutine frame (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
uint64_t FrameNow();
inline void Suspend(Sequence::Handle h, WaitKind kind) {
  h.promise().waitKind = kind;
  h.promise().suspendedFrame = FrameNow();
}
}  // namespace detail

/// Waits this many seconds of game time (stands still while the time scale is 0).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    detail::Suspend(h, WaitKind::Seconds);
    h.promise().wakeAt = detail::GameTimeNow() + seconds;
  }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of real time (runs on while the game is paused).
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    detail::Suspend(h, WaitKind::SecondsRealtime);
    h.promise().wakeAt = detail::RealTimeNow() + seconds;
  }
  void await_resume() const noexcept {}
};

/// Waits for the next frame (after its updates).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::Suspend(h, WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

/// Waits until this frame has been drawn.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::Suspend(h, WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

/// Waits until after the next physics step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::Suspend(h, WaitKind::FixedUpdate); }
  void await_resume() const noexcept {}
};

/// Waits until the condition holds, tested once a frame after the updates (from the next frame on).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    detail::Suspend(h, WaitKind::Until);
    h.promise().until = condition;
  }
  void await_resume() const noexcept {}
};

/// Identifies a running sequence so it can be stopped.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace engine

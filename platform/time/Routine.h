#pragma once
// Routines: C++20 coroutines that wait between steps, resumed by the frame loop.
//
//   Engine::Routine Blink() { for (;;) { Toggle(); co_await Engine::WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
//
// StartCoroutine runs the body at once up to its first wait. A routine belongs to the object of
// the component that started it and ends when that object is removed or deactivated.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

enum class WaitKind : std::uint8_t { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame };

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0.0;           // game or real seconds, by kind
        std::uint64_t waitFrame = 0;     // frame in which the wait began: never resume in it
        bool beganInEndOfFrame = false;  // an end-of-frame wait begun there means the next frame
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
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
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_{};
};

namespace detail {
void BeginWait(Routine::promise_type& p, WaitKind kind, double seconds);
}

// Waits the given seconds of scaled game time.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise(), WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise(), WaitKind::SecondsRealtime, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after every Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise(), WaitKind::NextFrame, 0.0);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after rendering (the next frame's end when already there).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise(), WaitKind::EndOfFrame, 0.0);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine

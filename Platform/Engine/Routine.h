#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

namespace detail {
struct RoutineState;
}

// A resumable routine (C++20 coroutine) stepped by the frame driver. Start one with
// Component::StartCoroutine; inside, `co_await` one of the waits below or another Routine, which
// then runs nested to its end with its own waits honoured. A routine takes its arguments by value:
// a routine that keeps a reference to a temporary is a bug.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Take() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: its first segment runs at once.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    void Release()
    {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Identifies a started routine; an empty handle refers to nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

namespace detail {
void SuspendOn(Routine::Handle leaf, WaitRequest request);
}

template <WaitKind Kind>
struct BasicWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle leaf) { detail::SuspendOn(leaf, WaitRequest{Kind, seconds, {}}); }
    void await_resume() const noexcept {}
    double seconds = 0.0;
};

// Resumes in the next frame's routine step.
struct NextFrame : BasicWait<WaitKind::NextFrame> {};
// Resumes once this many seconds of scaled time have passed; stands still at time scale 0.
struct WaitForSeconds : BasicWait<WaitKind::ScaledSeconds> {
    explicit WaitForSeconds(double s) { seconds = s; }
};
// Counts real (unscaled) time, so it runs on while the game is paused.
struct WaitForSecondsRealtime : BasicWait<WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(double s) { seconds = s; }
};
// Resumes in this frame's end-of-frame step (or the next frame's, when that step has passed).
struct WaitForEndOfFrame : BasicWait<WaitKind::EndOfFrame> {};

// Goes on at once when the condition already holds, else tests it once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Handle leaf)
    {
        detail::SuspendOn(leaf, WaitRequest{WaitKind::Until, 0.0, std::move(condition_)});
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> condition) : WaitUntil([c = std::move(condition)] { return !c(); }) {}
};

} // namespace Engine

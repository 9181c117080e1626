// Multi-frame routines: C++ coroutines that a component starts and the runtime steps once a frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;

// Resume in the next frame.
struct NextFrame {};
// Resume after this many frames (0 or less: the next frame).
struct WaitFrames {
    int frames = 1;
};
// Resume in the first frame in which this many scaled seconds have passed.
struct WaitSeconds {
    float seconds = 0;
};
// Like WaitSeconds, but in real (unscaled) seconds.
struct WaitRealSeconds {
    float seconds = 0;
};
// Resume in the first frame in which the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
};
// Resume in the first frame in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Checked once a frame before resuming; empty means "resume at the next step".
        std::function<bool()> ready;
        // A nested routine that runs to its end before this one resumes.
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitFrames wait);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        // Runs the nested routine at once up to its first wait; the caller resumes when it ends.
        struct ChildAwaiter {
            bool finished;
            bool await_ready() const noexcept { return finished; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    // Runs the body up to its first wait, ignoring readiness (what starting a routine does).
    bool Begin();
    // Resumes the routine if its wait is over; true while it has not ended.
    bool Step();

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Identifies a started routine so that its owner can stop it.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace engine

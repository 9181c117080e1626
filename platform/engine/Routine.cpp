// Multi-frame routines stepped once a frame.
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"

namespace engine {

// Each co_await in a routine body reaches an await_transform overload, which stores in the promise
// what the body waits for: a check, a child routine, or neither for a one-step wait. Step reads
// that state back, moves the child along or asks the check, and resumes the body once the wait is
// over. Begin resumes without consulting it, which is how a fresh body gets started.
std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    ready = nullptr;
    return {};
}

// With frames = 3 the counter goes 2, 1, 0 over three steps and the body resumes in the third; 1
// or less needs no counter.
std::suspend_always Routine::promise_type::await_transform(WaitFrames wait)
{
    if (wait.frames <= 1) {
        ready = nullptr;
    } else {
        // One check happens per frame, so counting checks counts frames.
        ready = [left = wait.frames]() mutable { return --left <= 0; };
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait)
{
    double until = Time::GetTime() + wait.seconds;
    ready = [until] { return Time::GetTime() >= until; };
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait)
{
    double until = Time::UnscaledTime() + wait.seconds;
    ready = [until] { return Time::UnscaledTime() >= until; };
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait)
{
    ready = std::move(wait.condition);
    if (!ready) {
        ready = nullptr;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait)
{
    if (wait.condition) {
        ready = [c = std::move(wait.condition)] { return !c(); };
    } else {
        ready = nullptr;
    }
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine nested)
{
    ready = nullptr;
    if (!nested.Begin()) {
        return {true};
    }
    child = std::make_unique<Routine>(std::move(nested));
    return {false};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle) {
        handle.destroy();
    }
}

bool Routine::Begin()
{
    if (Done()) {
        return false;
    }
    handle.resume();
    return !handle.done();
}

bool Routine::Step()
{
    if (Done()) {
        return false;
    }
    promise_type& p = handle.promise();
    if (p.child) {
        if (p.child->Step()) {
            return true;
        }
        // The child has just ended, so the caller resumes in this same step and loses no frame.
        p.child.reset();
    } else if (p.ready && !p.ready()) {
        return true;
    }
    // Cleared before resuming, because the body may store its next check while it runs.
    p.ready = nullptr;
    handle.resume();
    return !handle.done();
}

} // namespace engine

/*
 * Passes control between nested routines and records what the innermost one waits for. Awaiting a
 * child links it to its parent and jumps into it; finishing jumps back, and the shared state's
 * leaf follows each move.
 */
#include "Platform/Engine/Routine.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/WorldState.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        if (promise.state != nullptr) {
            // The continuation is type-erased, so the typed handle is rebuilt from its address;
            // await_suspend stores only Routine handles there.
            promise.state->leaf = Handle::from_address(promise.continuation.address());
        }
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state != nullptr) {
        child.state->leaf = handle_;
    }
    return handle_;
}

void Routine::await_resume()
{
    // An exception kept by the child's promise surfaces in the parent, at its co_await.
    if (handle_ && handle_.promise().exception) {
        std::rethrow_exception(handle_.promise().exception);
    }
}

namespace detail {

void SuspendOn(Routine::Handle leaf, WaitRequest request)
{
    RoutineState* state = leaf.promise().state;
    if (state == nullptr) {
        return;
    }
    state->leaf = leaf;
    state->issuedFrame = Time::frameCount();
    state->remaining = request.seconds;
    // Notes whether this frame's end-of-frame step had already passed when the wait began.
    state->endOfFrameDone = Contents().endOfFrameStepPassed;
    state->wait = std::move(request);
}

} // namespace detail

} // namespace Engine

#pragma once

#include "Platform/Engine/Event.h"

#include <atomic>
#include <utility>

namespace QVR::Core::Utils {

// A result a routine can wait on: `co_await Engine::WaitWhile([&] { return handler.keepWaiting(); })`.
// Subscribing to OnComplete is safe from any thread.
template <typename T>
class AsyncHandler {
public:
    Engine::Event<T> OnComplete;
    // True until SetResult.
    std::atomic<bool> wait{true};
    T result{};

    void SetResult(T value)
    {
        result = std::move(value);
        if (!OnComplete.Empty()) {
            OnComplete.Invoke(result);
        }
        wait = false;
    }
    const T& GetResult() const { return result; }
    bool keepWaiting() const { return wait; }
};

} // namespace QVR::Core::Utils

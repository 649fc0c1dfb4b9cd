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

    void SetResult(T value)
    {
        result_ = std::move(value);
        if (!OnComplete.Empty()) {
            OnComplete.Invoke(result_);
        }
        wait_ = false;
    }
    const T& GetResult() const { return result_; }
    bool keepWaiting() const { return wait_; }

private:
    std::atomic<bool> wait_{true};
    T result_{};
};

} // namespace QVR::Core::Utils

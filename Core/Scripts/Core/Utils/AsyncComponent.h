#pragma once

#include "Core/Scripts/Core/Utils/AsyncHandler.h"

#include "Platform/Engine/CancellationTokenSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace QVR::Core::Utils {

// A component that runs cancellable asynchronous actions: each gets the component's token, which
// is cancelled when the component is destroyed, and a failing action is logged, never thrown on.
class AsyncComponent : public Engine::Component {
public:
    Engine::CancellationTokenSource CTokenSource;

    using Action = std::function<Engine::Routine(Engine::CancellationToken)>;
    // An action with a result writes it into the slot it is given.
    template <typename T>
    using ResultAction = std::function<Engine::Routine(Engine::CancellationToken, std::shared_ptr<T>)>;

    // Runs `action` to its end; an exception is written to the engine log as an error.
    Engine::Routine RunAsync(Action action);
    // The same, and `result` gets the action's result, or T's default after an exception.
    template <typename T>
    Engine::Routine RunAsync(ResultAction<T> action, std::shared_ptr<AsyncHandler<T>> result);

protected:
    // Cancels the token source; a class that overrides it calls this one.
    void OnDestroy() override;

private:
    static void LogFailure(const std::exception_ptr& failure);
};

template <typename T>
Engine::Routine AsyncComponent::RunAsync(ResultAction<T> action, std::shared_ptr<AsyncHandler<T>> result)
{
    auto slot = std::make_shared<T>();
    bool failed = false;
    try {
        if (!action) {
            throw std::bad_function_call();
        }
        Engine::Routine work = action(CTokenSource.Token(), slot);
        co_await std::move(work);
    } catch (...) {
        LogFailure(std::current_exception());
        failed = true;
    }
    if (result != nullptr) {
        result->SetResult(failed ? T{} : std::move(*slot));
    }
}

} // namespace QVR::Core::Utils

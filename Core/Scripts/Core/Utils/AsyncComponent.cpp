#include "Core/Scripts/Core/Utils/AsyncComponent.h"

#include "Platform/Engine/Log.h"

#include <stdexcept>

namespace QVR::Core::Utils {

Engine::Routine AsyncComponent::RunAsync(Action action)
{
    try {
        if (!action) {
            throw std::bad_function_call();
        }
        Engine::Routine work = action(CTokenSource.Token());
        co_await std::move(work);
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

void AsyncComponent::OnDestroy() { CTokenSource.Cancel(); }

void AsyncComponent::LogFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what(), nullptr);
    } catch (...) {
        Engine::Debug::LogError("An asynchronous action failed", nullptr);
    }
}

} // namespace QVR::Core::Utils

#pragma once

#include "Platform/Engine/Addressables/AsyncOperationStatus.h"
#include "Platform/Engine/Addressables/DownloadStatus.h"
#include "Platform/Engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Engine::AddressableAssets {

template <typename T>
class AsyncOperationHandle;

namespace detail {

enum class OperationKind {
    Initialize,
    LoadAsset,
    Instantiate,
    LoadScene,
    DownloadSize,
    DownloadDependencies,
    ClearCache
};

// What every handle of one operation reads. The addressable-asset runner writes it; nothing else does.
class OperationBase {
public:
    virtual ~OperationBase() = default;

    std::uint64_t id = 0;
    std::uint64_t world = 0; // the world generation the operation was made in
    OperationKind kind = OperationKind::LoadAsset;
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    float percent = 0.0f;
    std::optional<std::string> error;
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;

    virtual void RaiseCompleted() = 0;
    virtual void DropResult() = 0;
};

template <typename T>
class Operation final : public OperationBase, public std::enable_shared_from_this<Operation<T>> {
public:
    T result{};
    Event<AsyncOperationHandle<T>> completed;

    void RaiseCompleted() override;
    void DropResult() override { result = T{}; }
};

// Moves on at every world reset, so handles from an earlier world read invalid.
std::uint64_t CurrentWorld();
void LogInvalidHandleUse(const char* what);

} // namespace detail

// A caller's view of one asynchronous asset operation; copies share it. After the operation is
// released, IsValid is false and Result is empty, while IsDone, Status, PercentComplete and the error
// keep the values they had, so a caller may still poll a handle that released itself.
template <typename T = std::monostate>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::Operation<T>> op) : op_(std::move(op)) {}

    bool IsValid() const { return op_ != nullptr && !op_->released && op_->world == detail::CurrentWorld(); }
    bool IsDone() const { return op_ != nullptr && op_->done; }
    AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
    float PercentComplete() const { return op_ ? op_->percent : 0.0f; }
    // Empty (a default value) unless the operation succeeded and is still held.
    const T& Result() const
    {
        static const T empty{};
        return IsValid() && op_->status == AsyncOperationStatus::Succeeded ? op_->result : empty;
    }
    // The failure's text; empty while running and after success.
    std::optional<std::string> OperationException() const { return op_ ? op_->error : std::nullopt; }
    DownloadStatus GetDownloadStatus() const
    {
        return op_ ? DownloadStatus{op_->totalBytes, op_->downloadedBytes, op_->done} : DownloadStatus{};
    }
    // The key the operation was started with.
    std::string DebugName() const { return op_ ? op_->key : std::string(); }

    // Raised once, in the frame step that finishes the operation (or inside the starting call when
    // nothing was left to do). An empty handle never completes: subscribing to it logs an error.
    Event<AsyncOperationHandle>& Completed() const
    {
        if (op_ == nullptr) {
            static Event<AsyncOperationHandle> never;
            detail::LogInvalidHandleUse("Completed");
            return never;
        }
        return op_->completed;
    }
    // Runs the handler at once when the operation is already done, else when it completes.
    void WhenDone(std::function<void(AsyncOperationHandle)> handler) const
    {
        if (IsDone()) {
            handler(*this);
            return;
        }
        Completed().Subscribe(std::move(handler));
    }

    std::shared_ptr<detail::OperationBase> Base() const { return op_; }
    bool operator==(const AsyncOperationHandle& other) const { return op_ == other.op_; }

private:
    std::shared_ptr<detail::Operation<T>> op_;
};

template <typename T>
void detail::Operation<T>::RaiseCompleted()
{
    completed.Invoke(AsyncOperationHandle<T>(this->shared_from_this()));
}

} // namespace Engine::AddressableAssets

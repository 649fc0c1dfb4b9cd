#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace Engine {

// Tells asynchronous work that it should stop: a view of its source's flag, cheap to copy and safe
// to read from any thread. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}

    bool IsCancellationRequested() const { return flag_ != nullptr && flag_->load(); }

private:
    std::shared_ptr<const std::atomic<bool>> flag_;
};

} // namespace Engine

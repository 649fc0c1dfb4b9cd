#pragma once

#include "Platform/Engine/CancellationToken.h"

#include <atomic>
#include <memory>

namespace Engine {

// Hands out tokens and cancels them all at once; a cancelled source stays cancelled. Its tokens
// outlive it and then read as it left them.
class CancellationTokenSource {
public:
    CancellationToken Token() const { return CancellationToken(flag_); }
    void Cancel() { flag_->store(true); }
    bool IsCancellationRequested() const { return flag_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Engine
